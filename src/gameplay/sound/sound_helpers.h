#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_events.h"

namespace sonarra {

struct SoundIngameData {
  std::string Event;
  int NumberPreload = 0;
  bool AllowInstantiateMore = true;
};

// Emitters by event path, for sounds that overlap and must be stopped one by one.
class SoundIngameController : public engine::Component {
 public:
  static constexpr char SFX_NAME[] = "Sfx";

  explicit SoundIngameController(std::vector<SoundIngameData> sounds) : m_listSound(std::move(sounds)) {}

  virtual void PreloadSoundInstance();
  engine::SoundEmitter& CreateEventEmitter(const std::string& eventPath);
  // The emitter's index; -1 for an unknown path, or when all are busy and there may be no more.
  int PlaySound(const std::string& eventPath);
  bool StopSound(const std::string& eventPath, int id, bool stopAll);

 protected:
  void Awake() override { PreloadSoundInstance(); }

 private:
  struct Pool {
    std::vector<engine::SoundEmitter*> emitters;
    bool allowInstantiateMore = true;
  };

  std::vector<SoundIngameData> m_listSound;
  std::map<std::string, Pool> m_dictEventEmitter;
};

// Plays one sound file by itself. Times are milliseconds.
class FMODHelper {
 public:
  void Initialize() { m_channelGroup = "UploaderPlayback"; }
  const std::string& GetChannelGroup() const { return m_channelGroup; }

  void LoadSound(const std::string& clipPath, bool paused, bool isLoop);
  void LoadSound(const std::vector<char>& bytes, bool paused, bool isLoop);
  void PlaySound(unsigned position);
  void Resume(unsigned position) { PlaySound(position); }
  void SetPaused(bool paused);
  void Stop();
  void Release();
  void ChangeSpeed(float factor) { m_channel.SetPitch(factor); }
  // Pauses when the end is near.
  bool IsEndSong();
  float CurrentSongPosition() const { return static_cast<float>(m_channel.Time() * 1000); }

  unsigned SoundLength = 0;
  bool IsPlaying = false;

 private:
  void Begin(engine::AudioClipPtr clip, bool paused, bool isLoop);

  std::string m_channelGroup;
  engine::AudioSource m_channel;
};

}  // namespace sonarra
