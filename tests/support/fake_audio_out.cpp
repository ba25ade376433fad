#include "support/fake_audio_out.h"

#include <algorithm>
#include <cmath>

#include "platform/ogg_reader.h"

namespace test {
namespace {

struct Clip : engine::AudioClip {
  Clip(std::string name, const platform::OggReader& ogg)
      : AudioClip(std::move(name), ogg.SampleRate(), ogg.Samples()) {}
};

bool Holds(const std::string& name, std::string_view part) { return name.find(part) != name.npos; }

}  // namespace

class FakeAudioOut::Voice : public engine::AudioVoice {
 public:
  Voice(FakeAudioOut& out, engine::AudioClipPtr clip, std::int64_t start, const engine::VoiceSettings& settings)
      : clip(std::move(clip)), m_out(out), m_position(start), m_settings(settings) {
    m_out.m_voices.push_back(this);
  }
  ~Voice() override { std::erase(m_out.m_voices, this); }

  void Apply(const engine::VoiceSettings& settings) override { m_settings = settings; }
  std::int64_t Position() const override { return std::min<std::int64_t>(m_position, clip->Samples()); }

  void Advance(double seconds) {
    if (!held) m_position += seconds * m_settings.pitch * clip->SampleRate();
    if (m_settings.loop) m_position = std::fmod(m_position, clip->Samples());
  }

  const engine::AudioClipPtr clip;
  bool held = false;

 private:
  FakeAudioOut& m_out;
  double m_position;
  engine::VoiceSettings m_settings;
};

engine::AudioClipPtr FakeAudioOut::Decode(std::string name, std::string_view ogg) {
  const platform::OggReader reader(ogg);
  return reader.IsPlayable() ? std::make_shared<Clip>(std::move(name), reader) : nullptr;
}

std::unique_ptr<engine::AudioVoice> FakeAudioOut::Play(engine::AudioClipPtr clip, std::int64_t startSample,
                                                       const engine::VoiceSettings& settings) {
  played.push_back(clip->Name());
  return std::make_unique<Voice>(*this, std::move(clip), startSample, settings);
}

void FakeAudioOut::SetPaused(bool paused) {
  for (Voice* voice : m_voices) voice->held = paused;
}

void FakeAudioOut::Advance(double seconds) {
  for (Voice* voice : m_voices) voice->Advance(seconds);
}

int FakeAudioOut::TimesPlayed(std::string_view partOfName) const {
  return std::ranges::count_if(played, [&](const std::string& name) { return Holds(name, partOfName); });
}

bool FakeAudioOut::IsSounding(std::string_view partOfName) const {
  return std::ranges::any_of(m_voices, [&](const Voice* voice) {
    return Holds(voice->clip->Name(), partOfName) && !voice->held && voice->Position() < voice->clip->Samples();
  });
}

}  // namespace test
