#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A decoded sound, ready to play. A sample is one instant of it, whatever the number of channels.
class AudioClip {
 public:
  virtual ~AudioClip() = default;

  const std::string& Name() const { return m_name; }
  int SampleRate() const { return m_sampleRate; }
  std::int64_t Samples() const { return m_samples; }
  // In seconds.
  double Length() const { return static_cast<double>(m_samples) / m_sampleRate; }

 protected:
  AudioClip(std::string name, int sampleRate, std::int64_t samples)
      : m_name(std::move(name)), m_sampleRate(sampleRate), m_samples(samples) {}

 private:
  std::string m_name;
  int m_sampleRate;
  std::int64_t m_samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct VoiceSettings {
  float pitch = 1;
  float volume = 1;
  bool loop = false;
};

// One playing of a clip. Letting go of it stops the sound.
class AudioVoice {
 public:
  // Hands a voice back to its output, which may keep it for a later Play().
  struct Release {
    void operator()(AudioVoice* voice) const { voice->Recycle(); }
  };

  virtual void Apply(const VoiceSettings& settings) = 0;
  // The sample now playing, or the clip's number of samples once it has run out.
  virtual std::int64_t Position() const = 0;

 protected:
  virtual ~AudioVoice() = default;
  // Sounds play in every frame, so an output keeps its voices rather than making one for each.
  virtual void Recycle() { delete this; }
};

using VoicePtr = std::unique_ptr<AudioVoice, AudioVoice::Release>;

// The loudspeaker. It outlives its clips and voices.
class AudioOut {
 public:
  virtual ~AudioOut() = default;

  // Null unless the bytes are Ogg Vorbis in mono or stereo. The only call that any thread may make.
  virtual AudioClipPtr Decode(std::string name, std::string_view ogg) = 0;
  // Null when no voice is free. `startSample` lies inside the clip.
  virtual VoicePtr Play(AudioClipPtr clip, std::int64_t startSample, const VoiceSettings& settings) = 0;
  // Holds the voices that exist now, or lets them go on. A voice started meanwhile plays.
  virtual void SetPaused(bool paused) = 0;
  // Called each frame with the time that passed, for an output that has no clock of its own.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
