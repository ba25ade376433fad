/*
 * Turns Ogg bytes, from a file or from memory, into clips, either on the decode lane or at once.
 * The background loads fetch the ports before they queue the job, since a job has no current App
 * to ask; its result then comes back through the worker to `done`.
 */
#include "engine/audio/audio_clip.h"

#include "engine/app.h"
#include "engine/async/worker.h"
#include "engine/ports/file_system.h"
#include "engine/ports/http_client.h"

namespace engine {
namespace {

// More than a download may bring, so that only a damaged file is refused.
constexpr std::size_t kMaxOggBytes = 2 * kMaxDownloadBytes;

AudioClipResult FromBytes(const Ports& ports, const std::string& name, std::string_view ogg) {
  AudioClipPtr clip = ports.audio->Decode(name, ogg);
  if (!clip) return {nullptr, name + " is not Ogg Vorbis in mono or stereo"};
  return {std::move(clip), {}};
}

AudioClipResult FromFile(const Ports& ports, const std::string& file) {
  const std::optional<std::string> ogg = ports.files->Read(file, kMaxOggBytes);
  if (!ogg) return {nullptr, file + " can't be read"};
  return FromBytes(ports, file, *ogg);
}

}  // namespace

void AudioClips::LoadFile(const Object& owner, std::string file, Done done) {
  auto job = [ports = App::Current().GetPorts(), file = std::move(file)] { return FromFile(ports, file); };
  // Files and bytes share one lane, which is what keeps their reports in the order of the calls.
  Worker::Run(Worker::Lane::Decode, owner, std::move(job), std::move(done));
}

void AudioClips::LoadBytes(const Object& owner, std::string name, std::string ogg, Done done) {
  // The job owns the name and the bytes, so nothing of the caller's has to outlive the call.
  auto job = [ports = App::Current().GetPorts(), name = std::move(name), ogg = std::move(ogg)] {
    return FromBytes(ports, name, ogg);
  };
  Worker::Run(Worker::Lane::Decode, owner, std::move(job), std::move(done));
}

// The error text is dropped here.
AudioClipPtr AudioClips::LoadFileNow(const std::string& file) { return FromFile(App::Current().GetPorts(), file).clip; }

AudioClipPtr AudioClips::LoadBytesNow(std::string name, std::string_view ogg) {
  return App::Current().GetPorts().audio->Decode(std::move(name), ogg);
}

}  // namespace engine
