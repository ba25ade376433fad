#pragma once

#include <string_view>

#include "core/catalogue/song_data_model.h"

namespace sonarra {

enum class SongSearchType {
  None = 0,
  RecentlyPlayed = 1,
  YourFavorite = 2,
  Popular = 3,
  NewRelease = 4,
  Uncompleted = 5
};

// The enumerator's name, as analytics gets it.
std::string_view NameOf(SongSearchType type);
// None and Popular have no title and no songs.
std::string_view TitleOf(SongSearchType type);
SongList SongsOf(SongSearchType type);

}  // namespace sonarra
