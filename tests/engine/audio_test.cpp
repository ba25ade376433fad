/*
 * Drives audio sources, clip loading and named sound events against a fake output, with time moved
 * on by the phone. The fixture decodes one real sound file up front for the source to play.
 * Sources are judged by their position, loads by the order of their callbacks, and events by what
 * the fake output has recorded as played or still sounding.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_events.h"
#include "engine/data/resources.h"
#include "support/blank_phone.h"
#include "support/fake_audio_out.h"

namespace engine {
namespace {

constexpr char kEvent[] = "event:/SoundFX/BG_splash_scene";
constexpr char kSound[] = "BG_splash_scene";
constexpr double kTolerance = 0.001;

class Audio : public test::BlankPhone {
 protected:
  Audio() { source.SetClip(AudioClips::LoadFileNow(Resources::FilePath("Sounds/SoundFX/BG_splash_scene.ogg"))); }

  AudioSource source;
};

TEST_F(Audio, ASourceFollowsItsPitchAndHoldsStillThroughEitherKindOfPause) {
  source.SetTime(0.25);
  source.SetPitch(1.5f);
  source.Play();
  phone.Wait(0.5);
  // The position runs at the pitch: 0.25 + 0.5 s * 1.5 = 1.
  EXPECT_NEAR(source.Time(), 1, kTolerance);

  source.Pause();
  phone.Wait(1);
  EXPECT_NEAR(source.Time(), 1, kTolerance);
  source.Play();
  phone.Pause();
  const double pausedAt = source.Time();
  phone.Wait(5);
  EXPECT_EQ(source.Time(), pausedAt);
  phone.Resume();
  // A new starting point is read after the resume, so that the check covers just the next 0.1 s *
  // 1.5 = 0.15.
  const double resumedAt = source.Time();
  phone.Wait(0.1);
  EXPECT_NEAR(source.Time() - resumedAt, 0.15, kTolerance);
}

TEST_F(Audio, ASourceThatRanOutStaysAtTheEndUntilItIsPlayedAgain) {
  const double length = source.Clip()->Length();
  source.Play();
  phone.Wait(length + 1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), length);
  source.Play();
  EXPECT_EQ(source.Time(), 0);

  // A position before the beginning must leave the source playing, unlike the one beyond the end
  // below.
  source.SetTimeSamples(-100);
  EXPECT_TRUE(source.IsPlaying());
  source.SetTime(length + 5);
  source.Play();
  EXPECT_FALSE(source.IsPlaying()) << "a start beyond the end must not restart the song";
}

TEST_F(Audio, LoadsReportInOrderWithTheirErrorsAndNeverToAnOwnerThatIsGone) {
  const Object owner;
  std::vector<bool> loaded;
  const auto note = [&](const AudioClipResult& result) {
    // A result carries either a clip or an error text, never both or neither.
    loaded.push_back(result.clip != nullptr);
    EXPECT_EQ(result.error.empty(), loaded.back());
  };
  AudioClips::LoadFile(owner, source.Clip()->Name(), note);
  AudioClips::LoadBytes(owner, "page", "<html>", note);
  AudioClips::LoadFile(owner, "missing.ogg", note);
  // The temporary owner dies at the end of this statement, before the next frame reports, so four
  // loads give three callbacks.
  AudioClips::LoadFile(Object(), source.Clip()->Name(), note);
  EXPECT_TRUE(loaded.empty());
  phone.Step();
  EXPECT_EQ(loaded, (std::vector{true, false, false}));
}

TEST_F(Audio, ASoundAskedForBeforeItIsDecodedStartsOnceUnlessItWasStopped) {
  SoundInstance kept(kEvent);
  SoundInstance stopped(kEvent);
  kept.Start();
  // A second Start while the first still waits for decoding must not add another play.
  kept.Start();
  stopped.Start();
  stopped.Stop();
  SoundEvents::PlayOneShot("event:/SoundFX/no_such_sound");
  phone.Wait(0.1);
  EXPECT_EQ(phone.Audio().played.size(), 1u);

  kept.Stop();
  EXPECT_FALSE(phone.Audio().IsSounding(kSound));
  SoundEvents::PlayOneShot(kEvent);
  SoundEvents::PlayOneShot(kEvent);
  phone.Wait(0.1);
  // One play came from the instance and two from the one-shots, which are not merged although they
  // are asked for together.
  EXPECT_EQ(phone.Audio().TimesPlayed(kSound), 3);
  EXPECT_TRUE(phone.Audio().IsSounding(kSound));
}

}  // namespace
}  // namespace engine
