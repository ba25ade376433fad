#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/catalogue/song_data_model.h"
#include "core/events/singleton_mono.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_events.h"

namespace sonarra {

// Plays every song, on one source, and every sound effect.
class SoundManager : public SingletonMono<SoundManager> {
 public:
  using Progress = std::function<void(float)>;

  static constexpr char SONG_EXTENSION[] = ".ogg";
  static constexpr char SONG_DATA_EXTENSION[] = ".json";

  static constexpr char BUTTON_SOUND[] = "event:/Master/button_sound";
  static constexpr char BG_SPLASH_SCENE[] = "event:/SoundFX/BG_splash_scene";
  static constexpr char NOTE_START[] = "event:/SoundFX/note_start";
  static constexpr char NOTE_REVERSE[] = "event:/SoundFX/note_mood_change";
  static constexpr char NOTE_SPECIAL[] = "event:/SoundFX/v2_note_mood_change_";
  static constexpr char HAND_CLAP[] = "event:/SoundFX/handclap";
  static constexpr char ERROR_PIANO[] = "event:/SoundFX/error_piano";
  static constexpr char RESULT_STAR[] = "event:/SoundFX/result_star_";
  static constexpr char RESULT_CROWN_DONE[] = "event:/SoundFX/result_crown";
  static constexpr int MAX_NOTE_SPECIAL_INDEX = 2;

  void Initialize();

  // Loading: sound_manager_loading.cpp. A song comes from the app, from the download folder or from the server, in that
  // order. A load ends in LoadSongSuccess or LoadSongFailed on the bus, unless another song is asked for first.

  // Also ends listening, and stops what is playing.
  void LoadSongMode(const SongRef& songData, Progress onDownloadProgress = {});
  void LoadSong(const SongRef& songData, Progress onDownloadProgress = {});
  bool IsDownloadSong(int songID) const;
  bool IsDownloading() const { return !m_listSongDownloading.empty() || m_levelDownloads > 0; }
  void OnDownloadProgress(float value) { CurrentDownloadProcess = value; }
  void CheckLoadSong();
  // The song whose audio is loaded or being decoded; -1 while it is being fetched.
  int CurrentSongIDLoaded() const { return m_currentSongIDLoaded; }

  std::string SongDataString;
  float SoundLength = 0;
  float CurrentDownloadProcess = 0;

  // Playback, previews and listening: sound_manager.cpp. Times are seconds of the song.

  void PlaySong(float timeSong);
  void ResumeSong(float timeSong);
  void UpdateMusicLatency();
  void ChangeSpeed(float pitch) { m_audioSource.SetPitch(pitch); }
  void SetPauseSong(bool isPause) { isPause ? m_audioSource.Pause() : m_audioSource.Play(); }
  void StopSong();
  double GetCurrentSongTime() const { return m_audioSource.Time(); }
  double GetCurrentSongLength() const { return m_audioSource.Clip() ? m_audioSource.Clip()->Length() : 0; }
  bool IsSongPlaying() const { return m_audioSource.IsPlaying(); }
  bool IsPlayingSong(int songID) const;

  // The home screen's music: the daily song until something has been played, then the last song.
  void ListenLastSong(bool isForce);
  void LoadSongListeningKelvane(const SongRef& songData, Progress onDownloadProgress = {}, bool forcePlay = false);
  void LoadSongListening(const SongRef& songData, Progress onDownloadProgress = {}, bool forcePlay = false);
  // Starts the preview, or stops it when it is playing.
  void LoadSongPreviewKelvane(const SongRef& songData, Progress onDownloadProgress = {});
  void CheckToPlayListeningSong();
  void PlaySongListen();
  void StopSongListening();
  SongRef GetSongListening() const;
  bool IsListeningSong(int songID) const { return m_isListening && songID == m_currentSongIDLoaded; }
  int LastSongListeningID() const { return m_lastSongListeningID; }
  int PreviewSongID() const { return m_previewSongID; }

  // Effects. The switch silences these, and not the song.

  void PlaySound(std::string_view path, bool forceSound = false) const;
  void PlayButtonSound() const { PlaySound(BUTTON_SOUND); }
  void PlayNoteMoodChange(int bgIndex) const;
  // Kept, so that it can be restarted and stopped.
  void PlaySoundInstance(const std::string& soundPath, bool forceSound = false);
  void StopSound(const std::string& path) { m_dicEventInstance.erase(path); }
  bool IsSoundOn() const { return m_isSoundOn; }
  bool ChangeSoundSetting();

  // Another platform's audio session would need this before an ad; this one doesn't.
  void IOSPauseMusicBackground() {}

 protected:
  void InitSingleton() override { Initialize(); }

 private:
  enum class Then { Wait, Listen };

  void LoadSongMp3Mode(const SongRef& songData, Progress onDownloadProgress, bool reset);
  void LoadSongMp3(const SongRef& songData, Progress onDownloadProgress, bool reset, Then then = Then::Wait);
  void LoadSongMp3ByPath(const SongRef& songData, const std::string& path, bool isCached);
  void DownloadSongMp3(const SongRef& songData, Progress onDownloadProgress);
  void OnSongMp3Ready();
  void LoadSongData(const SongRef& songData);
  void AdoptSongData(std::string text, const std::string& cachedFile);
  void FailLoad();

  engine::AudioSource m_audioSource;
  // What an answer that arrives must still be about, or it has been overtaken.
  int m_wantedSongID = -1;
  int m_loadCount = 0;
  int m_decodeCount = 0;
  Then m_whenReady = Then::Wait;
  int m_clipSongID = -1;
  int m_currentSongIDLoaded = -1;
  bool m_isLoadSongMp3Success = false;
  bool m_isLoadSongDataSuccess = false;
  std::vector<int> m_listSongDownloading;
  int m_levelDownloads = 0;

  float m_musicLatency = 0;
  bool m_isListening = false;
  int m_lastSongListeningID = -1;
  int m_previewSongID = -1;

  bool m_isInit = false;
  bool m_isSoundOn = true;
  std::map<std::string, engine::SoundInstance> m_dicEventInstance;
};

}  // namespace sonarra
