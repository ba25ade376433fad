/*
 * Maps each SongSearchType to its name, its title and its songs. The two text tables are indexed
 * by the enumerator's value, so they must follow the enum's order.
 */
#include "home/search/song_search_type.h"

#include <array>

#include "core/catalogue/game_manager.h"

namespace sonarra {

std::string_view NameOf(SongSearchType type) {
  constexpr std::array kNames{"None", "RecentlyPlayed", "YourFavorite", "Popular", "NewRelease", "Uncompleted"};
  // at throws std::out_of_range for a value beyond the table. The view points to a string literal,
  // so it outlives the local array.
  return kNames.at(static_cast<std::size_t>(type));
}

std::string_view TitleOf(SongSearchType type) {
  constexpr std::array kTitles{"", "Recently Played", "Favorite", "", "New Release", "Unfinished Song"};
  return kTitles.at(static_cast<std::size_t>(type));
}

SongList SongsOf(SongSearchType type) {
  GameManager& game = GameManager::Instance();
  switch (type) {
    case SongSearchType::RecentlyPlayed:
      return game.Music_GetListRecentlySongPlayed();
    case SongSearchType::YourFavorite:
      return game.Music_GetListSongFavorite();
    case SongSearchType::NewRelease:
      return game.Music_GetListSongTag(SongTag::NewRelease);
    case SongSearchType::Uncompleted:
      return game.Music_GetListSongUncompleted();
    case SongSearchType::None:
    case SongSearchType::Popular:
      break;
  }
  return {};
}

}  // namespace sonarra
