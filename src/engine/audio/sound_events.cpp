/*
 * Plays sound effects from a bank that lists the Sounds folder once and loads its .ogg files in
 * the background. An instance looks up its path at every start: a loaded clip plays at once, while
 * for a loading one the instance waits for the entry's signal and then starts again. One-shot
 * sounds use a pool of such instances in the bank.
 */
#include "engine/audio/sound_events.h"

#include <algorithm>
#include <list>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/data/log.h"
#include "engine/data/resources.h"
#include "engine/ports/file_system.h"
#include "engine/scene/signal.h"

namespace engine {
namespace {

constexpr std::string_view kEventPrefix = "event:/";
constexpr std::string_view kExtension = ".ogg";

class SoundBank : public Service, public Object {
 public:
  struct Sound {
    bool loading = true;
    AudioClipPtr clip;
    Signal<> loaded;
  };

  SoundBank() {
    const std::string folder = Resources::FilePath("Sounds");
    for (const std::string& file : App::Current().GetPorts().files->List(folder)) {
      if (!file.ends_with(kExtension)) continue;
      Sound& sound = m_sounds[std::string(kEventPrefix) + file.substr(0, file.size() - kExtension.size())];
      // The callback may hold a reference, since std::map doesn't move its entries when others are
      // added.
      AudioClips::LoadFile(*this, folder + "/" + file, [&sound](const AudioClipResult& result) {
        if (!result.clip) Log::Error(result.error);
        // Cleared before the signal, or each Start() it sets off would go back to waiting. A
        // failed load leaves a null clip, which plays as silence.
        sound.loading = false;
        sound.clip = result.clip;
        std::exchange(sound.loaded, {}).Emit();
      });
    }
  }

  Sound* Find(std::string_view path) {
    const auto found = m_sounds.find(path);
    return found == m_sounds.end() ? nullptr : &found->second;
  }

  // A voice that has finished plays the next sound, so that after the first few nothing new is made for one.
  void PlayOneShot(std::string_view path) {
    // A shot that still waits for its clip counts as playing, so it isn't taken away.
    const auto idle = std::ranges::find_if(m_oneShots, [](const SoundInstance& shot) { return !shot.IsPlaying(); });
    SoundInstance& shot = idle != m_oneShots.end() ? *idle : m_oneShots.emplace_back();
    shot.ReuseFor(path);
    shot.Start();
  }

 private:
  std::map<std::string, Sound, std::less<>> m_sounds;
  // A list, because waiting callbacks hold the address of their shot.
  std::list<SoundInstance> m_oneShots;
};

SoundBank& Bank() { return App::Current().Get<SoundBank>(); }

}  // namespace

void SoundEvents::Preload() { Bank(); }

void SoundEvents::PlayOneShot(std::string_view path) { Bank().PlayOneShot(path); }

void SoundInstance::SetEvent(std::string path) {
  Stop();
  m_path = std::move(path);
}

void SoundInstance::ReuseFor(std::string_view path) {
  Stop();
  m_path.assign(path);
}

void SoundInstance::Start() {
  SoundBank::Sound* sound = Bank().Find(m_path);
  if (!sound) {
    Log::Warning("No sound for " + m_path);
    return;
  }
  m_waitsForClip = sound->loading;
  if (sound->loading) {
    sound->loaded.Connect(*this, [this] {
      // Stop() clears the flag, which makes older connections harmless. After two starts during
      // loading, the first callback plays the clip and clears the flag, and the second does
      // nothing.
      if (m_waitsForClip) Start();
    });
    return;
  }
  // Setting even the same clip stops and rewinds it, which gives the restart.
  m_source.SetClip(sound->clip);
  m_source.Play();
}

void SoundInstance::Stop() {
  m_waitsForClip = false;
  m_source.Stop();
}

}  // namespace engine
