#pragma once

namespace sonarra {

enum class TileType {
  Empty = 0,
  Normal = 1,
  Tapped = 2,
  Bonus = 3,
  Heart = 4,
  Error = 5,
  LongNoteHead = 6,
  LongNote = 7,
  LongNoteTapped = 8,
  Dual = 9,
  Big = 10,
};

// One entry of the tile list. Times are seconds of the song.
struct TileData {
  TileType type = TileType::Normal;     // or LongNote
  TileType subType = TileType::Normal;  // or Dual, for one of a pair
  bool IsSpecial = false;
  float startTime = 0;
  float duration = 0;
  int score = 0;  // for completing its hold

  bool IsDual() const { return subType == TileType::Dual; }
};

}  // namespace sonarra
