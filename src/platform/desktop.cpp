#include "platform/desktop.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include "engine/app.h"
#include "platform/curl_client.h"
#include "platform/desktop_device.h"
#include "platform/disk_files.h"
#include "platform/frame_limiter.h"
#include "platform/openal_out.h"
#include "platform/openssl_crypto.h"
#include "platform/sdl_display.h"
#include "platform/sdl_input.h"
#include "platform/startup_error.h"
#include "platform/system_clock.h"
#include "platform/ttf_glyphs.h"

namespace platform {
namespace {

// Enough to keep connections alive and to notice the window coming back.
constexpr int kMinimisedFrameRate = 20;
constexpr int kLargeBlock = 1 << 20;
// So that what a frame frees is still there for the next one.
constexpr int kSpareHeap = 8 << 20;

std::string FindResources() {
  const std::string folder = InstalledResourceFolder();
  std::error_code error;
  if (!std::filesystem::exists(folder + "/sprites.json", error)) {
    throw StartupError("the game's resources are missing from " + folder);
  }
  return folder;
}

void PrepareSignals() {
  // SDL turns these into a request to quit, but only where it finds the default; a script's background job has none.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  // A closed connection is an error of that write, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
}

void RunFrames(engine::App& app, const engine::Clock& clock) {
  FrameLimiter limiter;
  while (!app.QuitRequested()) {
    app.Step();
    const int rate = app.IsMinimised() ? kMinimisedFrameRate : app.TargetFrameRate();
    std::this_thread::sleep_for(std::chrono::duration<double>(limiter.PauseAfterFrame(clock.Monotonic(), rate)));
  }
}

}  // namespace

void TuneAllocator() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kSpareHeap);
}

void RunOnDesktop(const Options& options, engine::Game game) {
  TuneAllocator();
  PrepareSignals();
  SystemClock clock;
  OpenSslCrypto crypto;
  DiskFiles files(options.dataFolder, FindResources());
  // Both take long to open, and neither needs the other.
  auto openingAudio = std::async(std::launch::async, [] { return OpenAlOut(OpenAlOut::Output::SoundCard); });
  SdlDisplay display(SdlDisplay::Mode::Window, options.size);
  SdlInput input(display.Size());
  TtfGlyphs glyphs;
  OpenAlOut audio = openingAudio.get();
  CurlClient http;
  DesktopDevice device(options, display, files, crypto);

  const engine::Ports ports{.clock = &clock,
                            .display = &display,
                            .glyphs = &glyphs,
                            .input = &input,
                            .audio = &audio,
                            .files = &files,
                            .crypto = &crypto,
                            .http = &http,
                            .device = &device};
  engine::App app(ports, std::move(game), std::random_device()());
  RunFrames(app, clock);
}

}  // namespace platform
