#pragma once

#include "home/songs/song_cell.h"

namespace sonarra {

// A song's card with no lock on it, as the battle result shows.
class UISongItemNew : public SongCell {
 public:
  void SetUp(const SongRef& song, engine::Sprite sprDisk, int index) override;
  void SetupFavoriteStatus() override;
  void OnButtonListening() override;
};

}  // namespace sonarra
