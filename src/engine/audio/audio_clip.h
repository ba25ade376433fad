#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ports/audio_out.h"
#include "engine/scene/ref.h"

namespace engine {

struct AudioClipResult {
  // Null on a failure, which `error` describes.
  AudioClipPtr clip;
  std::string error;
};

// Makes clips from Ogg Vorbis, in mono or stereo and of any sample rate. A load reads and decodes off the main thread;
// loads report in the order they were asked for, at the start of a later frame, unless the owner is gone by then.
class AudioClips {
 public:
  using Done = std::function<void(const AudioClipResult& result)>;

  // `file` is a whole path, from Files::FullPath() or Resources::BytesPath(). It becomes the clip's name.
  static void LoadFile(const Object& owner, std::string file, Done done);
  static void LoadBytes(const Object& owner, std::string name, std::string ogg, Done done);

  // These two make the frame wait. Null on a failure.
  static AudioClipPtr LoadFileNow(const std::string& file);
  static AudioClipPtr LoadBytesNow(std::string name, std::string_view ogg);
};

}  // namespace engine
