// What a frame of scrolling the home list costs with 10,000 songs, over what it costs with the shipped catalogue.

#include "support/home.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "core/catalogue/game_manager.h"
#include "home/songs/ui_home_song_list.h"

namespace {

using namespace sonarra;

constexpr std::size_t kSongs = 10'000;
constexpr int kRounds = 41;
constexpr int kFramesPerSweep = 80;
constexpr float kUnitsPerFrame = 60;

void GrowCatalogue(test::HomePhone& phone) {
  phone.App();
  ListSongServersConfig catalogue = GameManager::Instance().ListSong();
  SongList& songs = catalogue.ListSong;
  for (std::size_t i = 0; songs.size() < kSongs; ++i) {
    auto copy = std::make_shared<SongDataModel>(*songs[i]);
    copy->ID = static_cast<int>(kSongs + i);
    songs.push_back(std::move(copy));
  }
  GameManager::Instance().SetListSong(std::move(catalogue));
  phone.ReloadHome();
}

// Up from the end of the list, where any search by position would be dearest. Frames are painted, but not shown.
double TimeSweep(test::HomePhone& phone) {
  auto& list = *phone.Find<UIHomeSongList>().GetNode().GetInChildren<ui::RecyclingList>();
  phone.SetDrawEveryFrame(true);
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFramesPerSweep; ++frame) {
    list.SetOffset(list.MaxOffset() - frame * kUnitsPerFrame);
    phone.Step();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  test::HomePhone shipped;
  test::HomePhone large;
  GrowCatalogue(large);
  // In turns, so that whatever else the machine is doing weighs on both.
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) ratios.push_back(TimeSweep(large) / TimeSweep(shipped));
  std::ranges::sort(ratios);
  fmt::print("list.cost_10000_vs_24 {:.2f}\n", ratios[kRounds / 2]);
}
