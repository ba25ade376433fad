/*
 * Tests the desktop platform layer in two ways. The start, the signals and damaged saved files are
 * tested on the real executable, run by a shell script in a temporary folder and judged by exit
 * status, output and the files left behind. The device and the frame limiter are tested inside the
 * test process, the limiter on a simulated clock.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "platform/desktop_device.h"
#include "platform/disk_files.h"
#include "platform/frame_limiter.h"
#include "platform/openssl_crypto.h"
#include "platform/sdl_display.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

class Desktop : public testing::Test {
 protected:
  struct Ending {
    int status;
    std::string output;
  };

  // In the temporary folder and with no display; $game is the real executable. Under the sanitizers its leaks are not
  // looked for at exit: the leak checker misreads the thread-local storage of the display driver it loads, now and
  // then, and brings itself down, which would pass for a failed quit. The in-process tests look for leaks.
  Ending Shell(const std::string& script) const {
    // The link leads to the running test program, so the game has to be built into the same
    // folder.
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("sonarra");
    // Standard error is merged into the output, so messages on either stream are captured. The
    // doubled braces come out of the formatting as single ones for the shell, which keeps options
    // already set: "a=1" becomes "a=1:detect_leaks=0".
    const std::string command = fmt::format(
        "exec 2>&1; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export XDG_DATA_HOME='{0}'; cd '{0}'; game='{1}'; "
        "export ASAN_OPTIONS=\"${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}detect_leaks=0\"; {2}",
        folder.Path(), game.string(), script);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // The character is held in an int, so that the byte 0xFF isn't taken for the end of the
    // output.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    // This is the status of the script's last command, so a script must end with the game itself
    // or with a wait for it.
    return {WEXITSTATUS(status), output};
  }

  const test::TempDir folder;
};

TEST_F(Desktop, WhatStopsTheStartIsToldInOneLine) {
  // Holds the folder for the whole test, which makes the game started with "--data-dir held" the
  // second copy.
  const DiskFiles held(folder.Path() + "/held", "");
  // The last two cases build their own obstacle: a plain file where a parent folder is needed, and
  // an executable copied away from its resources.
  const std::pair<const char*, const char*> cases[] = {
      {R"("$game")", "no display"},
      {R"("$game" --loud)", "--loud"},
      {R"("$game" --size 540)", "--size"},
      {R"("$game" --size 0x0)", "--size"},
      {R"("$game" --server localhost)", "--server"},
      {R"("$game" --data-dir held)", "another running copy"},
      {R"(touch file; "$game" --data-dir file/data)", "can't be written"},
      {R"(mkdir bin; cp "$game" bin/; bin/sonarra)", "resources are missing"},
  };
  for (const auto& [script, reason] : cases) {
    const Ending ending = Shell(script);
    EXPECT_EQ(ending.status, 1) << script;
    EXPECT_THAT(ending.output, testing::HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
  }
}

TEST_F(Desktop, InterruptAndTerminateQuitCleanly) {
  for (const char* signal : {"INT", "TERM"}) {
    // The identifier is written once the window is up.
    const Ending ending = Shell(fmt::format(R"(
        SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --offline --size 90x160 --data-dir {0} &
        while [ ! -f {0}/device_id ] && kill -0 $!; do sleep 0.05; done
        kill -{0} $!; wait $!)",
                                            signal));
    EXPECT_EQ(ending.status, 0) << signal << ": " << ending.output;
  }
}

TEST_F(Desktop, SavedFilesThatAreNoPlainFilesNeitherStopTheStartNorTheQuit) {
  // Opening a named pipe can block until someone opens its other end. The second case puts folders
  // where files belong, one of them not empty, so that a plain remove wouldn't clear it.
  const char* const cases[] = {
      "mkdir -p data/Analytics; mkfifo data/device_id data/user_data data/RemoteConfigData data/Analytics/events.jsonl",
      "mkdir -p data/device_id/inside data/user_data data/Analytics/events.jsonl",
  };
  for (const char* damage : cases) {
    // Up to the fresh profile and a line of the event log, with a server that is not there; ten seconds to start, and
    // five to quit.
    const Ending ending = Shell(fmt::format(R"(
        {}
        SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --server http://127.0.0.1:9 --size 90x160 --data-dir data &
        for i in $(seq 200); do
          [ -f data/device_id ] && [ -f data/user_data ] && [ -s data/Analytics/events.jsonl ] && break
          kill -0 $! || break; sleep 0.05
        done
        kill -TERM $!
        for i in $(seq 100); do kill -0 $! 2>/dev/null || break; sleep 0.05; done
        kill -0 $! 2>/dev/null && echo "deaf to SIGTERM" && kill -KILL $!
        wait $!)",
                                            damage));
    // A game that ignores SIGTERM is killed by the script, and wait then gives 137 (128 + 9)
    // instead of 0.
    EXPECT_EQ(ending.status, 0) << damage << ": " << ending.output;
    for (const char* name : {"device_id", "user_data", "Analytics/events.jsonl"}) {
      EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() + "/data/" + name)) << damage << ": " << name;
    }
    // The next case creates the same names and needs them to be free.
    std::filesystem::remove_all(folder.Path() + "/data");
  }
}

TEST_F(Desktop, TheDeviceKeepsItsIdentifierReadsTheLocaleAndOpensNoLocalLink) {
  const SdlDisplay display(SdlDisplay::Mode::Offscreen, engine::Vec2i(90, 160));
  DiskFiles files(folder.Path(), "");
  // The variable is set only while the device is built, so the answers checked later must come
  // from what the constructor read.
  const auto deviceIn = [&](const char* locale) {
    setenv("LC_ALL", locale, 1);
    DesktopDevice device({}, display, files, OpenSslCrypto());
    unsetenv("LC_ALL");
    return device;
  };
  DesktopDevice brazil = deviceIn("pt_BR.UTF-8");
  EXPECT_EQ(brazil.Language(), engine::SystemLanguage::Portuguese);
  EXPECT_EQ(brazil.NetworkCountry(), "br");
  EXPECT_EQ(deviceIn("zh_TW").Language(), engine::SystemLanguage::ChineseTraditional);
  EXPECT_EQ(deviceIn("C.UTF-8").NetworkCountry(), "");

  EXPECT_EQ(deviceIn("C").Identifier(), brazil.Identifier());
  // The damaged text has 7 characters, so 36 characters show that it was replaced and not taken
  // over.
  files.Write(folder.Path() + "/device_id", "damaged");
  EXPECT_EQ(deviceIn("C").Identifier().size(), 36u);
  EXPECT_FALSE(brazil.OpenLink("file:///bin/sh"));
}

TEST(FrameLimiter, HoldsItsRateThroughLateWakingAndDoesntRushAfterAStall) {
  // At 60 frames a second a frame has about 16.7 ms, of which 5 ms go to work and late waking.
  // Without making up for the late waking, 600 frames would run 0.6 s over, far outside the
  // tolerance of 0.02 s.
  constexpr double kWork = 0.004;
  constexpr double kOversleep = 0.001;
  FrameLimiter limiter;
  double now = 1000;
  const auto runFrames = [&](int count) {
    const double start = now;
    for (int i = 0; i < count; ++i) {
      now += kWork;
      now += limiter.PauseAfterFrame(now, 60) + kOversleep;
    }
    return now - start;
  };
  EXPECT_NEAR(runFrames(600), 10, 0.02);
  // A limiter that tried to catch up after this stall would drop its pauses and run the 60 frames
  // in about 0.3 s instead of 1 s.
  now += 5;
  EXPECT_NEAR(runFrames(60), 1, 0.02);
}

}  // namespace
}  // namespace platform
