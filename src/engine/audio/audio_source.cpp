/*
 * Plays a clip through a voice from the audio output, and keeps the position itself while there is
 * no voice. Play() makes a voice at the stored position; pausing, stopping and seeking drop it. A
 * voice that has run out is kept until one of these calls, so having a voice doesn't yet mean that
 * it plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/frame_time.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;

// Keeps the output in step with the App's frames and pauses.
class Speaker : public Service {
 public:
  AudioOut& Out() const { return m_out; }

  void Poll() override { m_out.Advance(Time::UnscaledDelta()); }
  void PollWhilePaused() override { m_out.Advance(Time::SystemDelta()); }
  void OnPause(bool paused) override { m_out.SetPaused(paused); }

 private:
  AudioOut& m_out = *App::Current().GetPorts().audio;
};

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
  // Also resets the position, which counted samples of the old clip.
  Stop();
  m_clip = std::move(clip);
}

void AudioSource::Play() {
  if (!m_clip || IsPlaying()) return;
  // A voice that isn't playing has run out, so the clip starts over from 0.
  if (m_voice) Stop();
  // A seek to the end, or a pause after the clip ran out, leaves nothing to play.
  if (m_position >= m_clip->Samples()) return;
  m_voice = App::Current().Get<Speaker>().Out().Play(m_clip, m_position, m_settings);
}

void AudioSource::Pause() {
  // Read first: without the voice, TimeSamples() would return the older stored position.
  m_position = TimeSamples();
  m_voice.reset();
}

void AudioSource::Stop() {
  m_voice.reset();
  m_position = 0;
}

bool AudioSource::IsPlaying() const { return m_voice && m_voice->Position() < m_clip->Samples(); }

std::int64_t AudioSource::TimeSamples() const { return m_voice ? m_voice->Position() : m_position; }

void AudioSource::SetTimeSamples(std::int64_t sample) {
  if (!m_clip) return;
  const bool wasPlaying = IsPlaying();
  m_voice.reset();
  m_position = std::clamp<std::int64_t>(sample, 0, m_clip->Samples());
  if (wasPlaying) Play();
}

double AudioSource::Time() const { return m_clip ? static_cast<double>(TimeSamples()) / m_clip->SampleRate() : 0; }

void AudioSource::SetTime(double seconds) {
  if (!m_clip) return;
  // Comparing before the cast keeps huge values from overflowing it. At 48000 samples a second,
  // 1.5 seconds is sample 72000.
  SetTimeSamples(seconds < m_clip->Length() ? static_cast<std::int64_t>(std::max(0.0, seconds) * m_clip->SampleRate())
                                            : m_clip->Samples());
}

void AudioSource::SetPitch(float pitch) {
  m_settings.pitch = std::max(kLowestPitch, pitch);
  ApplySettings();
}

void AudioSource::SetVolume(float volume) {
  m_settings.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
  m_settings.loop = loop;
  ApplySettings();
}

void AudioSource::ApplySettings() {
  // Without a voice the settings wait for Play(), which hands them over.
  if (m_voice) m_voice->Apply(m_settings);
}

}  // namespace engine
