#pragma once

#include <functional>
#include <string>

#include "core/catalogue/list_song_album.h"
#include "core/catalogue/song_data_model.h"

namespace sonarra {

// Every song of an album for a number of rewarded ads, which the profile counts.
struct AlbumOffer {
  // Those that the catalogue has.
  static SongList Songs(const ListSongAlbum& album);
  // Until more than half of them are owned.
  static bool IsOpen(const ListSongAlbum& album);
  // Ads watched, of the price: "1/3".
  static std::string ProgressText(const ListSongAlbum& album);

  static void WatchAd(std::function<void()> onReward);
  // True when the album is now paid for.
  static bool CountAd(const ListSongAlbum& album);
};

}  // namespace sonarra
