/*
 * Turns the catalogue's JSON text into songs and looks them up by id, tag or price. Parse gathers
 * the songs apart from the other fields and joins them at the end. A song's position in ListSong
 * matters beyond display, because the price table is matched to it by index. The id lookups are
 * linear and take the first match.
 */
#include "core/catalogue/list_song_servers_config.h"

#include "core/config/list_extension.h"
#include "engine/data/json.h"

namespace sonarra {
namespace {

constexpr int kPriceBeyondTheTable = 500;

}  // namespace

std::vector<int> ListSongServersConfig::DefaultPrices() {
  return {1000, 1000, 1000, 1000, 200,  200,  200,  200,  300,  200,  200,  200, 300,  200,  200,  300,  200,
          200,  200,  200,  300,  500,  300,  200,  200,  200,  200,  300,  200, 300,  200,  200,  300,  200,
          200,  200,  300,  200,  2000, 1000, 500,  1000, 1000, 500,  2000, 500, 500,  1000, 1000, 1000, 500,
          1000, 500,  500,  1000, 500,  500,  2000, 500,  500,  1000, 500,  500, 1000, 500,  500,  1000, 500};
}

std::optional<ListSongServersConfig> ListSongServersConfig::Parse(std::string_view text) {
  // Each song is made as soon as it is read, so that a large catalogue is never held whole as JSON values too.
  SongList songs;
  const auto take = [&songs](std::size_t index, engine::Json&& item) {
    // An item at index 0 starts the list afresh, dropping songs gathered before it.
    if (index == 0) songs.clear();
    if (item.IsNull()) return true;
    auto song = engine::FromJsonValue<SongDataModel>(item);
    if (song) songs.push_back(std::make_shared<const SongDataModel>(std::move(*song)));
    return song.has_value();
  };
  const std::optional<engine::Json> json = engine::Json::Parse(text, "ListSong", take);
  if (!json) return std::nullopt;
  auto catalogue = engine::FromJsonValue<ListSongServersConfig>(*json);
  if (catalogue && (*json)["ListSong"].IsArray()) catalogue->ListSong = std::move(songs);
  // The lookups read the ID of each entry without a null test, so no null may stay in the list.
  if (catalogue) std::erase(catalogue->ListSong, nullptr);
  return catalogue;
}

int ListSongServersConfig::PositionOf(int songID) const {
  const auto found = std::ranges::find(ListSong, songID, &SongDataModel::ID);
  return found == ListSong.end() ? -1 : static_cast<int>(found - ListSong.begin());
}

// With the default table of 68 prices, the fifth song costs 200, and a song at position 68 or
// later costs 500, as does an unknown id.
int ListSongServersConfig::GetPriceOfSong(int songID) const {
  // Every locked row asks as it scrolls in, so only the songs that the table covers are searched.
  for (std::size_t i = 0; i < std::min(ListSong.size(), priceOfSongByOrder.size()); ++i) {
    if (ListSong[i]->ID == songID) return priceOfSongByOrder[i];
  }
  return kPriceBeyondTheTable;
}

SongRef ListSongServersConfig::GetSongData(int songID) const {
  const int position = PositionOf(songID);
  return position < 0 ? nullptr : ListSong[position];
}

// An id given twice yields its song twice.
SongList ListSongServersConfig::GetListSong(const std::vector<int>& listIDs) const {
  SongList songs;
  for (const int id : listIDs) {
    if (SongRef song = GetSongData(id)) songs.push_back(std::move(song));
  }
  return songs;
}

SongList ListSongServersConfig::GetListSong(SongTag tag) const {
  return Where([tag](const SongRef& song) { return Contains(song->Tags, tag); });
}

}  // namespace sonarra
