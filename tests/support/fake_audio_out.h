#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/audio_out.h"

namespace test {

// Mixes nothing, but moves its voices on by the frame clock and records what was played. It reads only the head of a
// sound, for its length.
class FakeAudioOut : public engine::AudioOut {
 public:
  engine::AudioClipPtr Decode(std::string name, std::string_view ogg) override;
  std::unique_ptr<engine::AudioVoice> Play(engine::AudioClipPtr clip, std::int64_t startSample,
                                           const engine::VoiceSettings& settings) override;
  void SetPaused(bool paused) override;
  void Advance(double seconds) override;

  // These two look for clips whose name holds the text.
  int TimesPlayed(std::string_view partOfName) const;
  bool IsSounding(std::string_view partOfName) const;

  // The name of each clip that was started, in order.
  std::vector<std::string> played;

 private:
  class Voice;

  std::vector<Voice*> m_voices;
};

}  // namespace test
