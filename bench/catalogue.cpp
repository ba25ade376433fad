// What a catalogue of 100,000 songs costs: the longest frame while it downloads, is cached and is loaded again at the
// next start, and the most memory that the process takes meanwhile. Frames are timed by the wall clock, as a frame
// that waits for the worker counts too; the worker runs free, as on a device.

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "support/fake_http.h"
#include "support/profiles.h"
#include "support/test_server.h"

namespace {

using namespace sonarra;

constexpr int kSongs = 100'000;
constexpr char kCatalogue[] = "sonarra_ListSongServers.json";
constexpr double kSettleSeconds = 3;

// The shipped songs over and over, each with an id and a name of its own. Written song by song, so that this process
// never holds the whole of it as JSON values, which would count in its peak.
std::string LargeCatalogue() {
  test::Phone phone{test::PhoneSetup::Blank()};
  auto catalogue = ListSongServersConfig::Parse(engine::Resources::LoadText("ListSongServers").value()).value();
  const SongList shipped = std::exchange(catalogue.ListSong, {});
  catalogue.Version = 999;
  std::string text = engine::ToJson(catalogue);
  text.resize(text.rfind("[]}"));
  text += '[';
  for (int i = 0; i < kSongs; ++i) {
    SongDataModel song = *shipped[i % shipped.size()];
    if (i >= static_cast<int>(shipped.size())) {
      song.ID = 1000 + i;
      song.Name += fmt::format(" {}", i);
    }
    text += (i == 0 ? "" : ",") + engine::ToJson(song);
  }
  return text + "]}";
}

double LongestFrameUntil(test::Phone& phone, const std::function<bool()>& done) {
  double longest = 0;
  double waited = 0;
  for (double settled = 0; settled < kSettleSeconds; settled += done() ? test::Phone::kFrame : 0) {
    if ((waited += test::Phone::kFrame) > test::Phone::kPatience) {
      phone.Fail(fmt::format("The catalogue never settled: {} songs, ready {}, cached {}",
                             GameManager::Instance().ListSong().ListSong.size(),
                             GameManager::Instance().MusicGameDataReady(), engine::Files::Exists(kCatalogue)));
    }
    const auto start = std::chrono::steady_clock::now();
    phone.Step();
    longest =
        std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // At a device's pace, so that the worker and the network have the time that they would have there.
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int>(test::Phone::kFrame * 1e6)));
    if (phone.Scene() < 0) phone.Fail("No scene");
  }
  return longest;
}

bool HasLargeCatalogue() {
  return GameManager::Instance().MusicGameDataReady() && GameManager::Instance().ListSong().ListSong.size() == kSongs;
}

}  // namespace

int main() {
  test::TestServer server;
  server.Put(kCatalogue, LargeCatalogue());
  server.Put("sonarra_GameConfigVersion.json", engine::ToJson(GameConfigVersion{999, 999}));

  test::Phone phone{test::Profile::Veteran({}, {.workerRunsFree = true, .serverUrl = server.Url()})};
  // A frame does not wait for the network either.
  phone.Http().patience = 0;
  const double arriving = LongestFrameUntil(phone, [&] {
    return HasLargeCatalogue() && phone.Scene() == SceneID::MenuHome && engine::Files::Exists(kCatalogue);
  });
  server.Stop();
  phone.Restart();
  const double starting =
      LongestFrameUntil(phone, [&] { return HasLargeCatalogue() && phone.Scene() == SceneID::MenuHome; });

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("catalogue.longest_frame_ms_100k {:.1f}\n", std::max(arriving, starting));
  fmt::print("catalogue.peak_mb_100k {:.0f}\n", usage.ru_maxrss / 1024.0);
}
