/*
 * Plays short effects through pools of emitters, one pool for each event path, and single sound
 * files through one audio channel. The pools are filled on Awake; PlaySound then takes an idle
 * emitter and returns its index, which StopSound accepts as id. On the file side both loaders pass
 * through Begin, and SetPaused keeps IsPlaying in step with the channel.
 */
#include "gameplay/sound/sound_helpers.h"

#include "engine/audio/audio_clip.h"

namespace sonarra {
namespace {

constexpr unsigned kNearTheEnd = 200;

}  // namespace

void SoundIngameController::PreloadSoundInstance() {
  for (const SoundIngameData& sound : m_listSound) {
    if (sound.Event.empty()) continue;
    // Entries with the same path share a pool: their emitters add up and the last entry decides
    // whether it may grow. With NumberPreload at 0 the path is still known, so PlaySound can
    // create emitters on demand.
    Pool& pool = m_dictEventEmitter[sound.Event];
    pool.allowInstantiateMore = sound.AllowInstantiateMore;
    for (int i = 0; i < sound.NumberPreload; ++i) pool.emitters.push_back(&CreateEventEmitter(sound.Event));
  }
}

engine::SoundEmitter& SoundIngameController::CreateEventEmitter(const std::string& eventPath) {
  auto& emitter = GetNode().AddChild(SFX_NAME).Add<engine::SoundEmitter>();
  emitter.SetEvent(eventPath);
  return emitter;
}

int SoundIngameController::PlaySound(const std::string& eventPath) {
  const auto entry = m_dictEventEmitter.find(eventPath);
  if (entry == m_dictEventEmitter.end()) return -1;
  auto& [emitters, allowInstantiateMore] = entry->second;
  const int index =
      static_cast<int>(std::ranges::find_if_not(emitters, &engine::SoundEmitter::IsPlaying) - emitters.begin());
  // The search ends at the size when all are busy: with three playing, the index is 3, which is
  // where the new emitter lands.
  if (index == std::ssize(emitters)) {
    if (!allowInstantiateMore) return -1;
    emitters.push_back(&CreateEventEmitter(eventPath));
  }
  emitters[index]->Play();
  // The index names the emitter, not this one playback: once the sound ends, a later call may get
  // the same index.
  return index;
}

bool SoundIngameController::StopSound(const std::string& eventPath, int id, bool stopAll) {
  const auto entry = m_dictEventEmitter.find(eventPath);
  if (entry == m_dictEventEmitter.end()) return false;
  const auto& emitters = entry->second.emitters;
  for (int index = 0; index < std::ssize(emitters); ++index) {
    if (stopAll || index == id) emitters[index]->Stop();
  }
  // With stopAll the id is ignored and a known path is enough for true; otherwise an id out of
  // range stops nothing and gives false.
  return stopAll || (id >= 0 && id < std::ssize(emitters));
}

void FMODHelper::LoadSound(const std::string& clipPath, bool paused, bool isLoop) {
  Begin(engine::AudioClips::LoadFileNow(clipPath), paused, isLoop);
}

void FMODHelper::LoadSound(const std::vector<char>& bytes, bool paused, bool isLoop) {
  Begin(engine::AudioClips::LoadBytesNow(m_channelGroup, {bytes.data(), bytes.size()}), paused, isLoop);
}

void FMODHelper::Begin(engine::AudioClipPtr clip, bool paused, bool isLoop) {
  // Read before the clip is moved away; a null clip gives length 0.
  SoundLength = clip ? static_cast<unsigned>(clip->Length() * 1000) : 0;
  m_channel.SetClip(std::move(clip));
  m_channel.SetLoop(isLoop);
  SetPaused(paused);
}

void FMODHelper::PlaySound(unsigned position) {
  m_channel.SetTime(position / 1000.0);
  SetPaused(false);
}

void FMODHelper::SetPaused(bool paused) {
  paused ? m_channel.Pause() : m_channel.Play();
  // Without a clip nothing counts as playing, so Begin must set the clip before it calls
  // SetPaused.
  IsPlaying = !paused && m_channel.Clip();
}

void FMODHelper::Stop() {
  m_channel.Stop();
  IsPlaying = false;
}

void FMODHelper::Release() {
  // Loading a null clip drops the old one and resets length and state together.
  Begin(nullptr, true, false);
  m_channelGroup.clear();
}

bool FMODHelper::IsEndSong() {
  // For a length of 10000, position 9800 leaves exactly 200 and isn't the end yet; 9801 is.
  if (SoundLength - static_cast<unsigned>(CurrentSongPosition()) >= kNearTheEnd) return false;
  m_channel.Pause();
  return true;
}

}  // namespace sonarra
