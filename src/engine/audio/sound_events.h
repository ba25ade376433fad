#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace engine {

// Sound effects by path: "event:/SoundFX/x" is the resource "Sounds/SoundFX/x.ogg". All of them are decoded in the
// background from the first use on, and one that is asked for earlier starts as soon as it is ready. A path without a
// sound is silent.
class SoundEvents {
 public:
  static void Preload();
  static void PlayOneShot(std::string_view path);
};

// A kept sound, which can be restarted and stopped. Destroying it stops it.
class SoundInstance : public Object {
 public:
  explicit SoundInstance(std::string path = {}) : m_path(std::move(path)) {}

  void SetEvent(std::string path);
  // The same, into the room that the last path left, so that an instance kept for reuse makes nothing new.
  void ReuseFor(std::string_view path);
  const std::string& Event() const { return m_path; }

  // From the beginning, also when it is playing.
  void Start();
  void Stop();
  bool IsPlaying() const { return m_waitsForClip || m_source.IsPlaying(); }

 private:
  std::string m_path;
  AudioSource m_source;
  bool m_waitsForClip = false;
};

// A kept sound that lives on a node.
class SoundEmitter : public Component {
 public:
  void SetEvent(std::string path) { m_instance.SetEvent(std::move(path)); }
  const std::string& Event() const { return m_instance.Event(); }

  void Play() { m_instance.Start(); }
  void Stop() { m_instance.Stop(); }
  bool IsPlaying() const { return m_instance.IsPlaying(); }

 private:
  SoundInstance m_instance;
};

}  // namespace engine
