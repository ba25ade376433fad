#pragma once

#include "core/catalogue/song_data_model.h"
#include "engine/render/sprite.h"

namespace sonarra {

struct HitSongData {
  int ID = 0;
  std::string SongName;
  std::string AuthorName;
  engine::Sprite _imgBgr;
  RECORD_FIELDS(ID, SongName, AuthorName, _imgBgr)
};

struct HitOfTheWeekConfig {
  // Null while the asset is missing.
  static const HitOfTheWeekConfig* Instance();

  std::vector<HitSongData> ListHitSongs;
  RECORD_FIELDS(ListHitSongs)

  // The first listed song on which the player has fewer than three stars, with its entry.
  SongRef GetCurrentHitOfTheWeek(const HitSongData*& hitSongData) const;
};

}  // namespace sonarra
