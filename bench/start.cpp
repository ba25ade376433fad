// How soon the game shows its first frame, and the most memory that it takes. Both draw offscreen, at 540x960.

#include <fmt/core.h>
#include <sys/resource.h>

#include "app/game.h"
#include "core/config/scene_id.h"
#include "engine/frame_time.h"
#include "home/shell/ui_home_navigation_bar.h"
#include "platform/desktop.h"
#include "platform/openal_out.h"
#include "probes.h"
#include "support/bot.h"
#include "support/profiles.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

constexpr engine::Vec2i kSize{540, 960};
constexpr int kStarts = 9;
// The software renderer takes minutes over a whole run, so one frame in so many is rendered. All are painted.
constexpr int kRenderEvery = 16;

// Tells the time at the start of the second frame, when the first has been drawn, and quits.
struct FirstFrameWatch : engine::Service {
  void Poll() override {
    if (engine::Time::Frame() != 2) return;
    FinishDrawing();
    fmt::print("{}\n", Milliseconds(CLOCK_MONOTONIC));
    engine::App::Current().RequestQuit();
  }
};

// Starts as the game's own main() does, on a fresh data folder.
void RunToFirstFrame(const std::string& dataFolder) {
  engine::Game game = sonarra::CreateGame({});
  game.install = [install = game.install] {
    install();
    engine::App::Current().Get<FirstFrameWatch>();
  };
  platform::RunOnDesktop({.dataFolder = dataFolder, .size = kSize}, std::move(game));
}

// By the wall clock, from before the process exists.
double FirstFrameMs(const std::string& program) {
  const test::TempDir folder;
  const std::string command =
      fmt::format("SDL_VIDEODRIVER=offscreen exec '{}' '{}' 2>/dev/null", program, folder.Path());
  const double start = Milliseconds(CLOCK_MONOTONIC);
  FILE* output = popen(command.c_str(), "r");
  double drawn = 0;
  if (!output || std::fscanf(output, "%lf", &drawn) != 1 || pclose(output) != 0) {
    throw std::runtime_error("The game did not start");
  }
  return drawn - start;
}

struct SomeFramesShown : DisplayProbe {
  void Present(const engine::DrawList& list) override {
    shows = frame++ % kRenderEvery == 0;
    DisplayProbe::Present(list);
  }

  int frame = 0;
};

void VisitEveryTab(test::Phone& phone) {
  phone.WaitForScene(sonarra::SceneID::MenuHome);
  for (const auto* tab : engine::Scenes::FindAll<sonarra::UIHomeNavigationBarItem>()) {
    phone.Tap(tab->GetNode());
    phone.Wait(2);
  }
}

// With the real renderer and the real mixer: every tab, a song to its third crown, and the result.
double PeakMb() {
  platform::TuneAllocator();
  SomeFramesShown display;
  platform::OpenAlOut audio(platform::OpenAlOut::Output::Silent);
  const auto wrap = [&](engine::Ports& ports) {
    display.Wrap(ports.display);
    ports.audio = &audio;
  };
  test::Phone phone{test::Profile::Veteran({}, {.size = kSize, .render = true, .editPorts = wrap})};
  phone.SetDrawEveryFrame(true);
  VisitEveryTab(phone);
  test::Bot bot{phone};
  bot.Open(test::kFreeSong);
  bot.PlaySong();
  phone.WaitForScene(sonarra::SceneID::GameResult);
  phone.Wait(8);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  if (argc > 1) {
    bench::RunToFirstFrame(argv[1]);
    return 0;
  }
  std::vector<double> starts;
  for (int i = 0; i < bench::kStarts; ++i) starts.push_back(bench::FirstFrameMs(argv[0]));
  fmt::print("start.first_frame_ms {:.0f}\n", bench::Percentile(starts, 50));
  fmt::print("memory.peak_mb {:.0f}\n", bench::PeakMb());
}
