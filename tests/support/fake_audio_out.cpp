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

// Far more sounds than a test plays, so that recording them needs no room while a game is measured.
constexpr std::size_t kRecordRoom = 1 << 14;

bool Holds(std::string_view name, std::string_view part) { return name.find(part) != name.npos; }

}  // namespace

class FakeAudioOut::Voice : public engine::AudioVoice {
 public:
  explicit Voice(FakeAudioOut& out) : m_out(out) {}
  ~Voice() override = default;

  void Start(engine::AudioClipPtr played, std::int64_t start, const engine::VoiceSettings& settings) {
    clip = std::move(played);
    m_position = static_cast<double>(start);
    m_settings = settings;
    held = false;
    m_out.m_voices.push_back(this);
  }

  void Apply(const engine::VoiceSettings& settings) override { m_settings = settings; }
  std::int64_t Position() const override { return std::min<std::int64_t>(m_position, clip->Samples()); }

  void Advance(double seconds) {
    if (!held) m_position += seconds * m_settings.pitch * clip->SampleRate();
    if (m_settings.loop) m_position = std::fmod(m_position, clip->Samples());
  }

  engine::AudioClipPtr clip;
  bool held = false;

 protected:
  void Recycle() override {
    std::erase(m_out.m_voices, this);
    clip.reset();
    m_out.m_idleVoices.emplace_back(this);
  }

 private:
  FakeAudioOut& m_out;
  double m_position = 0;
  engine::VoiceSettings m_settings;
};

FakeAudioOut::FakeAudioOut() {
  played.reserve(kRecordRoom);
  m_playedClips.reserve(kRecordRoom);
}

FakeAudioOut::~FakeAudioOut() = default;

engine::AudioClipPtr FakeAudioOut::Decode(std::string name, std::string_view ogg) {
  const platform::OggReader reader(ogg);
  return reader.IsPlayable() ? std::make_shared<Clip>(std::move(name), reader) : nullptr;
}

engine::VoicePtr FakeAudioOut::Play(engine::AudioClipPtr clip, std::int64_t startSample,
                                    const engine::VoiceSettings& settings) {
  m_playedClips.push_back(clip);
  played.push_back(clip->Name());
  std::unique_ptr<Voice> voice;
  if (m_idleVoices.empty()) {
    voice = std::make_unique<Voice>(*this);
  } else {
    voice = std::move(m_idleVoices.back());
    m_idleVoices.pop_back();
  }
  voice->Start(std::move(clip), startSample, settings);
  return engine::VoicePtr(voice.release());
}

void FakeAudioOut::SetPaused(bool paused) {
  for (Voice* voice : m_voices) voice->held = paused;
}

void FakeAudioOut::Advance(double seconds) {
  for (Voice* voice : m_voices) voice->Advance(seconds);
}

int FakeAudioOut::TimesPlayed(std::string_view partOfName) const {
  return std::ranges::count_if(played, [&](std::string_view name) { return Holds(name, partOfName); });
}

bool FakeAudioOut::IsSounding(std::string_view partOfName) const {
  return std::ranges::any_of(m_voices, [&](const Voice* voice) {
    return Holds(voice->clip->Name(), partOfName) && !voice->held && voice->Position() < voice->clip->Samples();
  });
}

}  // namespace test
