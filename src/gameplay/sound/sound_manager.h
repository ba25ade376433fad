#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/song_data_model.h"
#include "core/events/singleton_mono.h"
#include "engine/audio/sound_events.h"

namespace sonarra {

// Plays the one loaded song, and every screen's sound effects.
//
// A load takes a song's files from the app, else from the download folder, else from the storage hosts. It ends in
// ZBEventID::LoadSongSuccess or LoadSongFailed, perhaps before the call returns. Only the song last asked for counts: a
// load that was overtaken keeps its download, and changes and posts nothing.
class SoundManager : public SingletonMono<SoundManager> {
 public:
  // Takes the share of the audio that has been downloaded, in place of CurrentDownloadProcess.
  using Progress = std::function<void(float)>;

  static constexpr char SONG_EXTENSION[] = ".ogg";
  static constexpr char SONG_DATA_EXTENSION[] = ".json";

  static constexpr char BUTTON_SOUND[] = "event:/Master/button_sound";
  static constexpr char BG_SPLASH_SCENE[] = "event:/SoundFX/BG_splash_scene";
  static constexpr char NOTE_START[] = "event:/SoundFX/note_start";
  static constexpr char NOTE_REVERSE[] = "event:/SoundFX/note_mood_change";
  // 0 to MAX_NOTE_SPECIAL_INDEX follows.
  static constexpr char NOTE_SPECIAL[] = "event:/SoundFX/v2_note_mood_change_";
  static constexpr int MAX_NOTE_SPECIAL_INDEX = 2;
  static constexpr char HAND_CLAP[] = "event:/SoundFX/handclap";
  static constexpr char ERROR_PIANO[] = "event:/SoundFX/error_piano";
  // The number of stars follows.
  static constexpr char RESULT_STAR[] = "event:/SoundFX/result_star_";
  static constexpr char RESULT_CROWN_DONE[] = "event:/SoundFX/result_crown";

  void Initialize();

  // Loading: sound_manager_loading.cpp.

  // Stops the music, ends home listening, and loads the song's audio and level for play.
  void LoadSongMode(SongRef songData, Progress onDownloadProgress = {});
  // The same, but what is playing goes on until the new audio is ready.
  void LoadSong(SongRef songData, Progress onDownloadProgress = {});
  bool IsDownloadSong(int songID) const;
  // Whether the song last asked for is waiting for a file.
  bool IsDownloading() const { return m_isDownloadingLevel || (m_request.song && IsDownloadSong(m_request.song->ID)); }
  void OnDownloadProgress(float value) { CurrentDownloadProcess = value; }
  void CheckLoadSong();
  // The song whose audio is loaded or being decoded; -1 for none.
  int CurrentSongIDLoaded() const { return m_currentSongIDLoaded; }

  // The text of the last level read, which is always one that can be played.
  std::string SongDataString;
  float SoundLength = 0;
  float CurrentDownloadProcess = 0;

  // Playback, in seconds: sound_manager_playback.cpp.

  void PlaySong(double timeSong);
  void ResumeSong(double timeSong);
  void UpdateMusicLatency();
  void ChangeSpeed(float pitch) { m_audioSource.SetPitch(pitch); }
  void SetPauseSong(bool isPause);
  void StopSong();
  double GetCurrentSongTime() const { return m_audioSource.Time(); }
  double GetCurrentSongLength() const { return m_audioSource.Clip() ? m_audioSource.Clip()->Length() : 0; }
  bool IsSongPlaying() const { return m_audioSource.IsPlaying(); }
  bool IsPlayingSong(int songID) const { return IsReady(songID) && IsSongPlaying(); }

  // The home screen's song: the daily one, or the last one played. Unless forced, one already chosen is left alone.
  void ListenLastSong(bool isForce);
  // Plays the song from its start as soon as its audio is ready.
  void LoadSongListeningKelvane(SongRef songData, bool forcePlay = false, Progress onDownloadProgress = {});
  // Starts the song's preview, or stops it when it is playing.
  void LoadSongPreviewKelvane(SongRef songData, Progress onDownloadProgress = {});
  // Loads the audio without starting it. A song that is playing is restarted if forced, and stopped otherwise.
  void LoadSongListening(SongRef songData, bool forcePlay = false, Progress onDownloadProgress = {});
  void CheckToPlayListeningSong();
  void PlaySongListen();
  void StopSongListening();
  bool IsListeningSong(int songID) const { return m_isListening && songID == m_currentSongIDLoaded; }
  SongRef GetSongListening() const;
  int LastSongListeningID() const { return m_lastSongListeningID; }
  // The preview that is waiting for its audio; -1 for none.
  int PreviewSongID() const { return m_previewSongID; }

  // Sound effects: sound_manager.cpp. The switch doesn't silence songs.

  void PlaySound(std::string_view path, bool forceSound = false) const;
  void PlayButtonSound() const { PlaySound(BUTTON_SOUND); }
  void PlayNoteMoodChange(int bgIndex) const;
  // A sound that is kept, so that it can be restarted or stopped.
  void PlaySoundInstance(const std::string& soundPath, bool forceSound = false);
  void StopSound(const std::string& path) { m_dicEventInstance.erase(path); }
  bool IsSoundOn() const { return m_isSoundOn; }
  // Flips the switch, and gives its new state.
  bool ChangeSoundSetting();

  // A desktop mixes every program's sound, so other music needs no pausing around an ad.
  static void IOSPauseMusicBackground() {}
  static bool IsBluethoothConnected() { return false; }

 protected:
  void InitSingleton() override { Initialize(); }

 private:
  static constexpr int kNoSong = -1;

  struct AudioRequest {
    SongRef song;
    Progress onDownloadProgress;
    bool startsListening = false;
  };

  void LoadSongMp3Mode(SongRef songData, Progress onDownloadProgress, bool reset);
  void LoadSongMp3(SongRef songData, Progress onDownloadProgress, bool reset);
  bool BeginAudioRequest(AudioRequest request, bool reset);
  void FindAudio();
  void LoadSongMp3ByPath(const std::string& path, const std::string& cachedFile);
  void DownloadAudio(const std::string& file);
  void OnAudioDownloaded(int songID, bool succeeded);
  engine::Routine IEConfirmLoadedAudio();
  void CompleteAudio();
  void FailAudio();

  void LoadSongData(const SongRef& songData);
  bool AcceptLevel(std::string text);
  void DownloadLevel(const SongRef& songData, const std::string& file);
  void ForgetLevelRequest();

  bool IsRequested(int songID) const { return m_request.song && m_request.song->ID == songID; }
  bool IsReady(int songID) const { return songID == m_currentSongIDLoaded && m_isLoadSongMp3Success; }

  bool m_isInit = false;
  bool m_isSoundOn = true;
  std::map<std::string, engine::SoundInstance> m_dicEventInstance;

  engine::AudioSource m_audioSource;
  int m_songIDOfClip = kNoSong;
  int m_currentSongIDLoaded = kNoSong;
  bool m_isLoadSongMp3Success = false;
  bool m_isLoadSongDataSuccess = false;
  AudioRequest m_request;
  // Raised by every request, so that a late answer to an earlier one is recognised.
  int m_audioSerial = 0;
  int m_levelSerial = 0;
  std::vector<int> m_listSongDownloading;
  bool m_isDownloadingLevel = false;

  float m_musicLatency = 0;
  bool m_isListening = false;
  int m_lastSongListeningID = kNoSong;
  int m_previewSongID = kNoSong;
};

}  // namespace sonarra
