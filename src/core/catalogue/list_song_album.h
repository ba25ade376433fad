#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

namespace sonarra {

// The price of an album or a theme; a song has one of its own.
namespace Tonkara {

enum class PriceType { Free = 0, Ads = 1 };

struct ItemPrice {
  PriceType Type = PriceType::Free;
  int Value = 0;
  RECORD_FIELDS(Type, Value)
};

}  // namespace Tonkara

struct ListSongAlbum {
  int ID = 0;
  std::string AlbumName;
  int TopicSongID = 0;
  std::vector<int> SongIDs;
  Tonkara::ItemPrice Price;
  RECORD_FIELDS(ID, AlbumName, TopicSongID, SongIDs, Price)
};

}  // namespace sonarra
