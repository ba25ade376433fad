#pragma once

#include <cstdint>
#include <memory>

#include "engine/ports/audio_out.h"

namespace engine {

// Plays one clip at a time; hold it as a member. It falls silent when it is destroyed, and holds still while the app is
// paused.
class AudioSource {
 public:
  // Stops what was playing.
  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& Clip() const { return m_clip; }

  // From the current position; from the start when the clip was left to run out. Does nothing while playing.
  void Play();
  // Keeps the position.
  void Pause();
  // Goes back to the start.
  void Stop();
  bool IsPlaying() const;

  // The position stays at the end once the clip has run out. Setting it keeps it inside the clip.
  std::int64_t TimeSamples() const;
  void SetTimeSamples(std::int64_t sample);
  // The same in seconds.
  double Time() const;
  void SetTime(double seconds);

  // Changes the speed with it; 1 is normal.
  void SetPitch(float pitch);
  float Pitch() const { return m_settings.pitch; }
  void SetVolume(float volume);
  float Volume() const { return m_settings.volume; }
  void SetLoop(bool loop);

 private:
  void ApplySettings();

  AudioClipPtr m_clip;
  VoicePtr m_voice;
  // The position while there is no voice.
  std::int64_t m_position = 0;
  VoiceSettings m_settings;
};

}  // namespace engine
