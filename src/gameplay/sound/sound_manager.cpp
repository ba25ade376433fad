/*
 * Plays songs on the one audio source, tracks what is being listened to or previewed, and gates
 * effects behind a stored switch. Requests for a song set the listening state here and then go to
 * LoadSongMp3Mode or LoadSongMp3, which bring CheckToPlayListeningSong back in when the audio is
 * ready for listening. Both halves share m_currentSongIDLoaded and m_isLoadSongMp3Success, which
 * decide whether the source may be started.
 */
#include "gameplay/sound/sound_manager.h"

#include <fmt/core.h>

#include "core/catalogue/game_manager.h"
#include "core/config/zb_game_config.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/events/event_dispatcher.h"
#include "engine/data/log.h"
#include "engine/data/prefs.h"

namespace sonarra {

using engine::Prefs;

void SoundManager::Initialize() {
  if (std::exchange(m_isInit, true)) return;
  m_isSoundOn = Prefs::GetInt(ZBPlayerPrefsDefine::SOUND_STATUS, 1) == 1;
  engine::SoundEvents::Preload();
}

void SoundManager::PlaySong(float timeSong) {
  if (!m_audioSource.Clip()) return;
  // The latency is added here, so callers pass plain song time: latency 0.5 and time 2 at 48000 Hz
  // seek to sample 120000.
  m_audioSource.SetTimeSamples(
      static_cast<std::int64_t>((m_musicLatency + timeSong) * m_audioSource.Clip()->SampleRate()));
  m_audioSource.Play();
}

void SoundManager::ResumeSong(float timeSong) {
  engine::Log::Info(fmt::format("current time: {} | resume time: {}", GetCurrentSongTime(), m_musicLatency + timeSong));
  PlaySong(timeSong);
  engine::Log::Info(fmt::format("new current time: {}", GetCurrentSongTime()));
}

void SoundManager::UpdateMusicLatency() {
  m_musicLatency = GameManager::Instance().RemoteConfigData().MusicTimeLatency;
}

void SoundManager::StopSong() { m_audioSource.Stop(); }

bool SoundManager::IsPlayingSong(int songID) const {
  // CheckLoadSong clears the success flag once audio and level are both in, so a song loaded for a
  // run stops counting here until its audio is made ready again.
  return songID == m_currentSongIDLoaded && IsSongPlaying() && m_isLoadSongMp3Success;
}

void SoundManager::ListenLastSong(bool isForce) {
  const GameManager& game = GameManager::Instance();
  int id = !game.CurrentSong && game.UI_EnableSongDaily ? game.Music_GetRandomDailySong() : 0;
  if (id <= 0)
    id = Prefs::GetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, ZBGameConfig::Instance().MusicGameConfig.FirstSongID);
  // The id is recorded even when the call ends here, and an unforced repeat of the same id starts
  // nothing.
  if (std::exchange(m_lastSongListeningID, id) == id && !isForce) return;
  if (const SongRef song = game.GetSongData(id)) LoadSongListeningKelvane(song);
}

void SoundManager::LoadSongListeningKelvane(const SongRef& songData, Progress onDownloadProgress, bool /*forcePlay*/) {
  // Set before the load, because a clip that is already held is reported ready, and played, before
  // LoadSongMp3Mode returns.
  m_isListening = true;
  m_lastSongListeningID = songData->ID;
  // Forced or not, a song that is playing starts over.
  LoadSongMp3Mode(songData, std::move(onDownloadProgress), IsPlayingSong(songData->ID));
}

void SoundManager::LoadSongListening(const SongRef& songData, Progress onDownloadProgress, bool forcePlay) {
  if (!IsPlayingSong(songData->ID)) return LoadSongMp3(songData, std::move(onDownloadProgress), false);
  // No load runs on this path, so the success event that a load would post is posted by hand.
  forcePlay ? PlaySong(0) : StopSong();
  PostEvent(ZBEventID::LoadSongMP3Success);
}

void SoundManager::LoadSongPreviewKelvane(const SongRef& songData, Progress onDownloadProgress) {
  if (IsPlayingSong(songData->ID)) {
    m_previewSongID = -1;
    // Or its cell would go on showing it as playing.
    return StopSongListening();
  }
  m_isListening = true;
  m_previewSongID = songData->ID;
  LoadSongMp3Mode(songData, std::move(onDownloadProgress), false);
}

void SoundManager::CheckToPlayListeningSong() {
  // StopSongListening clears this flag, so audio that arrives after it stays silent.
  if (!m_isListening) return;
  if (m_currentSongIDLoaded == m_lastSongListeningID || m_currentSongIDLoaded == m_previewSongID) PlaySongListen();
  if (m_currentSongIDLoaded == m_previewSongID) m_previewSongID = -1;
}

void SoundManager::PlaySongListen() {
  if (IsSongPlaying() || !m_isLoadSongMp3Success) return;
  // A run that was left in a hurry may have left the pitch of its last pass behind.
  ChangeSpeed(1);
  PlaySong(0);
}

void SoundManager::StopSongListening() {
  m_isListening = false;
  StopSong();
}

SongRef SoundManager::GetSongListening() const {
  return m_isListening ? GameManager::Instance().GetSongData(m_lastSongListeningID) : nullptr;
}

void SoundManager::PlaySound(std::string_view path, bool forceSound) const {
  if (m_isSoundOn || forceSound) engine::SoundEvents::PlayOneShot(path);
}

void SoundManager::PlayNoteMoodChange(int bgIndex) const {
  if (!GameManager::Instance().RemoteConfigData().SFXNewMoodChange) return PlaySound(NOTE_REVERSE);
  // Only the upper end is clamped: index 5 plays the sound ending in 2.
  PlaySound(NOTE_SPECIAL + std::to_string(std::min(bgIndex, MAX_NOTE_SPECIAL_INDEX)));
}

void SoundManager::PlaySoundInstance(const std::string& soundPath, bool forceSound) {
  // The first start creates the instance, and later ones restart it until StopSound erases it.
  if (m_isSoundOn || forceSound) m_dicEventInstance.try_emplace(soundPath, soundPath).first->second.Start();
}

bool SoundManager::ChangeSoundSetting() {
  m_isSoundOn = !m_isSoundOn;
  Prefs::SetInt(ZBPlayerPrefsDefine::SOUND_STATUS, m_isSoundOn ? 1 : 0);
  return m_isSoundOn;
}

}  // namespace sonarra
