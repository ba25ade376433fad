#pragma once

#include <optional>

#include "core/catalogue/song_data_model.h"

namespace sonarra {

// The catalogue document.
struct ListSongServersConfig {
  static std::vector<int> DefaultPrices();
  // Nothing when the text is no catalogue.
  static std::optional<ListSongServersConfig> Parse(std::string_view text);

  // Coins, by position in ListSong.
  std::vector<int> priceOfSongByOrder = DefaultPrices();
  int Version = 0;
  int MinVersionSupport = 0;
  int FirstSongID = 0;
  SongRef SongTutorial;
  SongList ListSong;
  RECORD_FIELDS(priceOfSongByOrder, Version, MinVersionSupport, FirstSongID, SongTutorial, ListSong)

  int GetPriceOfSong(int songID) const;
  SongRef GetSongData(int songID) const;
  // -1 when it isn't there.
  int PositionOf(int songID) const;
  const SongList& GetAllSong() const { return ListSong; }
  // In the order of the ids, skipping unknown ones.
  SongList GetListSong(const std::vector<int>& listIDs) const;
  SongList GetListSong(SongTag tag) const;

  template <class Condition>
  SongList Where(Condition holds) const {
    SongList songs;
    for (const SongRef& song : ListSong) {
      if (holds(song)) songs.push_back(song);
    }
    return songs;
  }
};

struct GameConfigVersion {
  int Version = 0;            // of the catalogue that came with this file
  int VersionSongServes = 0;  // of the catalogue on the server
  RECORD_FIELDS(Version, VersionSongServes)
};

}  // namespace sonarra
