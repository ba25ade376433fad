/*
 * Plays generated tones through the OpenAL output in its silent mode and judges them by the peak
 * of the mixed samples and by the voices' positions. The tests advance time in frames of a
 * sixtieth of a second, so nothing waits for real playback. MakeOgg() supplies the clips, and
 * Mix() moves an output forward and measures it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <future>

#include "engine/ports/file_system.h"
#include "platform/disk_files.h"
#include "platform/openal_out.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60;
// Peaks above this count as sound, peaks below it as silence.
constexpr int kAudible = 3000;

// Silence, then one second of a tone.
std::string MakeOgg(int rate, int channels, int silentSeconds) {
  const test::TempDir folder;
  const std::string file = folder.Path() + "/tone.ogg";
  // Needs sox and oggenc on the machine. The padding goes in front of the tone, so 14 silent
  // seconds make a clip of 15.
  const std::string command = fmt::format(
      "sox -n -r {0} -c {1} -b 16 -t raw - synth 1 sine 440 vol 0.5 pad {2} | oggenc -Q -r -R {0} -C {1} -o '{3}' -",
      rate, channels, silentSeconds, file);
  EXPECT_EQ(std::system(command.c_str()), 0);
  return DiskFiles(folder.Path(), "").Read(file, engine::FileSystem::kAnySize).value_or("");
}

// Gives the peak of the last frame.
int Mix(OpenAlOut& out, double seconds) {
  for (long i = 0; i < std::lround(seconds / kFrame); ++i) out.Advance(kFrame);
  return std::ranges::max(out.LastMix());
}

TEST(OpenAl, PlaysAnyRateFromASampleAtAPitchAndStaysAtTheEnd) {
  for (const auto& [rate, channels] : {std::pair{44100, 2}, {22050, 1}, {48000, 2}}) {
    SCOPED_TRACE(rate);
    OpenAlOut out(OpenAlOut::Output::Silent);
    const std::string ogg = MakeOgg(rate, channels, 14);
    // Decoded on another thread, while playback stays on this one.
    const engine::AudioClipPtr clip = std::async(std::launch::async, [&] { return out.Decode("tone", ogg); }).get();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Length(), 15);

    // Starts at second 8 and covers 1.5 s of clip per second, so the tone at 14 is reached after 4
    // s. After 3.9 s the voice is at 13.85, still silent; 0.3 s later it is at 14.3. One more
    // second would lead past the end at 15, where it must stop.
    const auto voice = out.Play(clip, 8 * rate, {.pitch = 1.5f});
    EXPECT_LT(Mix(out, 3.9), kAudible);
    EXPECT_GT(Mix(out, 0.3), kAudible);
    EXPECT_NEAR(static_cast<double>(voice->Position()) / rate, 8 + 4.2 * 1.5, 0.003);
    EXPECT_LT(Mix(out, 1), kAudible);
    EXPECT_EQ(voice->Position(), clip->Samples());
  }
}

TEST(OpenAl, APauseHoldsOnlyTheVoicesThatThisOutputHadThen) {
  const std::string ogg = MakeOgg(44100, 1, 0);
  OpenAlOut out(OpenAlOut::Output::Silent);
  OpenAlOut other(OpenAlOut::Output::Silent);
  const engine::AudioClipPtr clip = out.Decode("tone", ogg);
  const auto held = out.Play(clip, 1000, {});
  const auto elsewhere = other.Play(other.Decode("tone", ogg), 0, {});
  out.SetPaused(true);
  EXPECT_LT(Mix(out, 0.2), kAudible);
  EXPECT_GT(Mix(other, 0.2), kAudible);

  // Started during the pause, so it must sound; once it is gone, the silence shows that the first
  // voice is still held.
  auto click = out.Play(clip, 0, {});
  EXPECT_GT(Mix(out, 0.2), kAudible);
  click.reset();
  EXPECT_LT(Mix(out, 0.2), kAudible);
  EXPECT_EQ(held->Position(), 1000);
  out.SetPaused(false);
  EXPECT_GT(Mix(out, 0.2), kAudible);
}

// Voices are kept for reuse, which must bring nothing of the last sound along.
TEST(OpenAl, AVoiceLetGoFallsSilentAndComesBackWithTheNextClipAlone) {
  OpenAlOut out(OpenAlOut::Output::Silent);
  const engine::AudioClipPtr song = out.Decode("song", MakeOgg(44100, 1, 14));
  const engine::AudioClipPtr click = out.Decode("click", MakeOgg(22050, 2, 0));
  // Starts right at the tone and loops, so it wouldn't fall silent by itself.
  auto voice = out.Play(song, 14 * 44100, {.loop = true});
  EXPECT_GT(Mix(out, 0.2), kAudible);
  voice.reset();
  EXPECT_LT(Mix(out, 0.2), kAudible);
  EXPECT_EQ(song.use_count(), 1) << "a kept voice holds on to its clip";

  // The click lasts one second and is checked after 1.2 s, when a loop setting left over from the
  // song would still have it sounding.
  voice = out.Play(click, 0, {});
  EXPECT_GT(Mix(out, 0.2), kAudible);
  EXPECT_LT(Mix(out, 1), kAudible);
  EXPECT_EQ(voice->Position(), click->Samples());
}

TEST(OpenAl, RefusesWhatIsNotMonoOrStereoVorbis) {
  OpenAlOut out(OpenAlOut::Output::Silent);
  // Nothing at all, text, a stream cut off after 200 bytes, and an intact file with six channels.
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), MakeOgg(44100, 2, 0).substr(0, 200), MakeOgg(44100, 6, 0)}) {
    EXPECT_FALSE(out.Decode("bad", bytes)) << bytes.size();
  }
}

}  // namespace
}  // namespace platform
