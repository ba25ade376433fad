// The time of one keystroke's name search, rows included, in a catalogue of 10,000 songs.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/catalogue/game_manager.h"
#include "home/search/ui_board_search.h"
#include "support/browsing.h"
#include "support/profiles.h"

namespace {

constexpr int kSongs = 10'000;
constexpr int kRounds = 20;

// Copies of the shipped songs, every other one under a name that is not ASCII.
void GrowCatalogue() {
  sonarra::ListSongServersConfig catalogue = sonarra::GameManager::Instance().ListSong();
  const sonarra::SongList shipped = catalogue.ListSong;
  for (int i = static_cast<int>(shipped.size()); i < kSongs; ++i) {
    sonarra::SongDataModel song = *shipped[i % shipped.size()];
    song.ID = kSongs + i;
    song.Name = fmt::format("{}, {} {}", song.Name, i % 2 ? "Étude" : "Study", i);
    catalogue.ListSong.push_back(std::make_shared<const sonarra::SongDataModel>(std::move(song)));
  }
  sonarra::GameManager::Instance().SetListSong(std::move(catalogue));
}

}  // namespace

int main() {
  test::Phone phone{test::Profile::Veteran()};
  test::OpenSearch(phone);
  GrowCatalogue();
  auto& board = phone.Find<sonarra::UIBoardSearch>();

  std::vector<double> samples;
  for (int round = 0; round < kRounds; ++round) {
    for (const std::string text : {"e", "É", "ÉTU", "beethoven", "no such song"}) {
      const auto start = std::chrono::steady_clock::now();
      board.OnValueChangedSongName(text);
      samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::ranges::sort(samples);
  fmt::print("search.ms_10000 {:.2f}\n", samples[samples.size() / 2]);
}
