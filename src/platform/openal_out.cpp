/*
 * Plays decoded clips through OpenAL, on a sound card or on a loopback device that mixes into
 * memory. Decode uploads a clip as a queue of buffers, and Play binds it to a voice, which goes
 * back to the idle pool when recycled and is reused with its source. Clips and voices share
 * ownership of the mixer, and OpenAL calls on it are made inside a Using scope. SetPaused reaches
 * the voices through the mixer's set of sources, and Advance drives the mix only when there is no
 * sound card.
 */
#include "platform/openal_out.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "platform/handle.h"
#include "platform/ogg_reader.h"
#include "platform/startup_error.h"

namespace platform {

// Clips and voices share it, so that it closes after the last of them.
struct AlMixer {
  // Members are destroyed from the last to the first, so the context goes before the device it was
  // created on.
  Handle<ALCdevice, alcCloseDevice> device;
  Handle<ALCcontext, alcDestroyContext> context;
  // Holds the sources of playing and idle voices alike; a voice enters its source when built and
  // removes it when destroyed.
  std::set<ALuint> sources;
};

namespace {

// A clip is a queue of buffers of this many values. An upload locks the device, so each must be short; and the song is
// never held twice.
constexpr std::size_t kChunkValues = 1 << 18;
// Mixes a second; a hit's sound is heard within a few of them.
constexpr ALCint kMixesPerSecond = 100;

// Directs this thread's calls to one mixer.
class Using {
 public:
  explicit Using(const AlMixer& mixer) { alcSetThreadContext(mixer.context.get()); }
  Using(const Using&) = delete;
  Using& operator=(const Using&) = delete;
  // This clears the context instead of restoring an earlier one, so scopes must not nest: the rest
  // of the outer one would have no context. Code that may destroy a clip or a voice therefore has
  // to run outside a scope.
  ~Using() { alcSetThreadContext(nullptr); }
};

// Sound drivers print a screenful while they search in vain for a card.
class QuietErrorStream {
 public:
  QuietErrorStream() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // This redirects the stream for the whole process, so messages of other threads are lost too
    // while it lasts.
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietErrorStream(const QuietErrorStream&) = delete;
  QuietErrorStream& operator=(const QuietErrorStream&) = delete;
  ~QuietErrorStream() {
    dup2(m_original, STDERR_FILENO);
    close(m_original);
  }

 private:
  // Initialized before the constructor's body runs, so it holds the stream from before the
  // redirection.
  int m_original = dup(STDERR_FILENO);
};

std::shared_ptr<AlMixer> OpenMixer(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // Music is mixed already, and must not be placed in a virtual room for headphones.
  attributes.insert(attributes.end(), {ALC_FREQUENCY, OpenAlOut::kMixRate, ALC_HRTF_SOFT, ALC_FALSE, 0});
  auto mixer = std::make_shared<AlMixer>();
  // The mixer owns the device before the context is attempted, so a failure there still closes it.
  mixer->device.reset(device);
  mixer->context.reset(alcCreateContext(device, attributes.data()));
  return mixer->context ? mixer : nullptr;
}

std::shared_ptr<AlMixer> OpenSoundCard() {
  const QuietErrorStream quiet;
  return OpenMixer(alcOpenDevice(nullptr), {ALC_REFRESH, kMixesPerSecond});
}

std::shared_ptr<AlMixer> OpenLoopback() {
  // A loopback context must be told its sample format. Stereo shorts are what Advance makes room
  // for.
  return OpenMixer(alcLoopbackOpenDeviceSOFT(nullptr),
                   {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

class AlClip : public engine::AudioClip {
 public:
  AlClip(std::shared_ptr<AlMixer> mixer, std::string name, int sampleRate, std::int64_t samples,
         std::vector<ALuint> buffers)
      : AudioClip(std::move(name), sampleRate, samples), m_mixer(std::move(mixer)), m_buffers(std::move(buffers)) {}

  ~AlClip() override {
    const Using scope(*m_mixer);
    // OpenAL refuses to delete a buffer that is still queued on a source. Voices hold their clip
    // until their source has let go of it, so this runs late enough.
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
  }

  void QueueOn(ALuint source) const {
    alSourceQueueBuffers(source, static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
  }

 private:
  std::shared_ptr<AlMixer> m_mixer;
  std::vector<ALuint> m_buffers;
};

}  // namespace

class AlVoice;

struct VoicePool {
  std::vector<std::unique_ptr<AlVoice>> voices;
};

class AlVoice : public engine::AudioVoice {
 public:
  AlVoice(std::shared_ptr<AlMixer> mixer, ALuint source, VoicePool& idle)
      : m_mixer(std::move(mixer)), m_source(source), m_idle(idle) {
    m_mixer->sources.insert(m_source);
  }

  ~AlVoice() override {
    const Using scope(*m_mixer);
    // The source is deleted here in the body, before the clip member is released and may delete
    // its buffers.
    alDeleteSources(1, &m_source);
    m_mixer->sources.erase(m_source);
  }

  void Start(engine::AudioClipPtr clip, std::int64_t sample) {
    // Done before the scope opens, because replacing a clip could destroy the old one, which opens
    // a scope itself.
    m_clip = std::move(clip);
    const Using scope(*m_mixer);
    static_cast<const AlClip&>(*m_clip).QueueOn(m_source);
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The offset counts across the whole queue, and is set before playing so that nothing is heard
    // from the beginning first.
    alSourcei(m_source, AL_SAMPLE_OFFSET, static_cast<ALint>(sample));
    alSourcePlay(m_source);
  }

  void Apply(const engine::VoiceSettings& settings) override {
    const Using scope(*m_mixer);
    alSourcef(m_source, AL_PITCH, settings.pitch);
    alSourcef(m_source, AL_GAIN, settings.volume);
    alSourcei(m_source, AL_LOOPING, settings.loop);
  }

  std::int64_t Position() const override {
    const Using scope(*m_mixer);
    // A source that has run out reports offset zero, so the state is read second.
    const ALint offset = Query(m_source, AL_SAMPLE_OFFSET);
    // In the opposite order, a clip ending between the two calls would seem to be playing at
    // offset zero, as if it had just begun.
    return Query(m_source, AL_SOURCE_STATE) == AL_STOPPED ? m_clip->Samples() : offset;
  }

 protected:
  // The source is kept, silent and empty, so that its clip can go.
  void Recycle() override {
    {
      const Using scope(*m_mixer);
      alSourceStop(m_source);
      // Detaching the queue is allowed only once the source has stopped.
      alSourcei(m_source, AL_BUFFER, 0);
    }
    // The scope above has closed by now, as this may destroy the clip.
    m_clip.reset();
    // The pool takes back the ownership that Play released.
    m_idle.voices.emplace_back(this);
  }

 private:
  std::shared_ptr<AlMixer> m_mixer;
  ALuint m_source;
  // The pool must outlive its voices. It sits behind a pointer in OpenAlOut, so moving that object
  // leaves this reference valid.
  VoicePool& m_idle;
  engine::AudioClipPtr m_clip;
};

OpenAlOut::OpenAlOut(Output output) : m_idleVoices(std::make_unique<VoicePool>()) {
  if (output == Output::SoundCard) m_mixer = OpenSoundCard();
  // True when silence was asked for and also when no card could be opened.
  m_silent = !m_mixer;
  if (m_silent) m_mixer = OpenLoopback();
  if (!m_mixer) throw StartupError("OpenAL could not start");
}

// Defaulted here because the pool's type is complete only in this source file.
OpenAlOut::OpenAlOut(OpenAlOut&&) noexcept = default;
OpenAlOut& OpenAlOut::operator=(OpenAlOut&&) noexcept = default;
OpenAlOut::~OpenAlOut() = default;

engine::AudioClipPtr OpenAlOut::Decode(std::string name, std::string_view ogg) {
  OggReader reader(ogg);
  if (!reader.IsPlayable()) return nullptr;
  const ALenum format = reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  const auto announced = static_cast<std::size_t>(reader.Samples() * reader.Channels());
  // A full chunk is 262144 values, about three seconds of stereo at 44.1 kHz. A shorter sound
  // takes only what it announces, which IsPlayable has shown to be more than zero.
  std::vector<std::int16_t> chunk(std::min(kChunkValues, announced));
  std::vector<ALuint> buffers;
  std::size_t values = 0;
  while (values < announced) {
    const std::size_t count = reader.Read(chunk);
    // The stream may end before its announced length; what was decoded is kept.
    if (count == 0) break;
    const Using scope(*m_mixer);
    alGenBuffers(1, &buffers.emplace_back());
    alBufferData(buffers.back(), format, chunk.data(), static_cast<ALsizei>(count * sizeof(chunk[0])),
                 reader.SampleRate());
    values += count;
  }
  if (values == 0) return nullptr;
  // Counted from the decoded values, not the announced ones, so that the clip's length matches its
  // buffers.
  const std::int64_t samples = static_cast<std::int64_t>(values) / reader.Channels();
  return std::make_shared<AlClip>(m_mixer, std::move(name), reader.SampleRate(), samples, std::move(buffers));
}

engine::VoicePtr OpenAlOut::Play(engine::AudioClipPtr clip, std::int64_t startSample,
                                 const engine::VoiceSettings& settings) {
  std::unique_ptr<AlVoice> voice;
  if (!m_idleVoices->voices.empty()) {
    voice = std::move(m_idleVoices->voices.back());
    m_idleVoices->voices.pop_back();
  } else {
    ALuint source = 0;
    {
      const Using scope(*m_mixer);
      alGenSources(1, &source);
    }
    // OpenAL can run out of sources, and the sound is then left out.
    if (source == 0) return nullptr;
    voice = std::make_unique<AlVoice>(m_mixer, source, *m_idleVoices);
  }
  // The settings come before the start, so the first mix already has the right volume and pitch.
  voice->Apply(settings);
  voice->Start(std::move(clip), startSample);
  return engine::VoicePtr(voice.release());
}

void OpenAlOut::SetPaused(bool paused) {
  const Using scope(*m_mixer);
  for (const ALuint source : m_mixer->sources) {
    if (paused) {
      alSourcePause(source);
    } else if (Query(source, AL_SOURCE_STATE) == AL_PAUSED) {
      alSourcePlay(source);
    }
  }
}

void OpenAlOut::Advance(double seconds) {
  if (!m_silent) return;
  // The fraction is carried over: a frame of 1/144 second owes 306.25 samples, so 306 are mixed
  // and 0.25 waits for the next.
  m_samplesOwed += seconds * kMixRate;
  while (m_samplesOwed >= 1) {
    // A stall of 2.5 seconds is mixed as 44100, 44100 and 22050 samples. Each pass overwrites the
    // mix, so the last 22050 remain.
    const auto samples = static_cast<ALCsizei>(std::min<double>(m_samplesOwed, kMixRate));
    m_mix.resize(static_cast<std::size_t>(samples) * 2);
    alcRenderSamplesSOFT(m_mixer->device.get(), m_mix.data(), samples);
    m_samplesOwed -= samples;
  }
}

}  // namespace platform
