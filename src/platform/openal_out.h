#pragma once

#include <memory>
#include <vector>

#include "engine/ports/audio_out.h"

namespace platform {

struct AlMixer;
struct VoicePool;

// Each one has a device and a context of its own, so that several can live in one process.
class OpenAlOut : public engine::AudioOut {
 public:
  // Silent mixes into memory by the frame clock. It is also what SoundCard falls back to where there is none.
  enum class Output { SoundCard, Silent };

  static constexpr int kMixRate = 44100;

  explicit OpenAlOut(Output output);
  OpenAlOut(OpenAlOut&&) noexcept;
  OpenAlOut& operator=(OpenAlOut&&) noexcept;
  ~OpenAlOut() override;

  engine::AudioClipPtr Decode(std::string name, std::string_view ogg) override;
  engine::VoicePtr Play(engine::AudioClipPtr clip, std::int64_t startSample,
                        const engine::VoiceSettings& settings) override;
  void SetPaused(bool paused) override;
  void Advance(double seconds) override;

  // What the silent output mixed last, at most a second of it, with left and right interleaved.
  const std::vector<std::int16_t>& LastMix() const { return m_mix; }

 private:
  std::shared_ptr<AlMixer> m_mixer;
  bool m_silent = false;
  double m_samplesOwed = 0;
  std::vector<std::int16_t> m_mix;
  // Finished voices with their sources, for the next sounds. They go before the mixer.
  std::unique_ptr<VoicePool> m_idleVoices;
};

}  // namespace platform
