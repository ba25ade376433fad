#pragma once

#include <memory>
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
  FakeAudioOut();
  ~FakeAudioOut() override;

  engine::VoicePtr Play(engine::AudioClipPtr clip, std::int64_t startSample,
                        const engine::VoiceSettings& settings) override;
  void SetPaused(bool paused) override;
  void Advance(double seconds) override;

  // These two look for clips whose name holds the text.
  int TimesPlayed(std::string_view partOfName) const;
  bool IsSounding(std::string_view partOfName) const;

  // The name of each clip that was started, in order. Like a real output, recording it makes nothing new while a game
  // is played.
  std::vector<std::string_view> played;

 private:
  class Voice;

  std::vector<Voice*> m_voices;
  std::vector<std::unique_ptr<Voice>> m_idleVoices;
  // Keeps the names in `played`.
  std::vector<engine::AudioClipPtr> m_playedClips;
};

}  // namespace test
