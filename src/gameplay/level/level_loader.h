#pragma once

#include <vector>

#include "core/catalogue/song_data_model.h"
#include "engine/scene/component.h"
#include "gameplay/level/tile_data.h"

namespace sonarra {

class SonarraGamePlay;

struct LevelDataModel {
  SongRef songInfor;
};

// Turns the level text that the song player holds into one pass of tiles.
class LevelLoader : public engine::Component {
 public:
  explicit LevelLoader(SonarraGamePlay& gameController) : m_gameController(gameController) {}

  // The game is prepared by the time this returns. False when there is no playable level text.
  bool LoadLevel(LevelDataModel level);
  // Empty when there is no playable level text.
  static std::vector<TileData> ParseSongToTile();

  LevelDataModel LevelData;

 private:
  SonarraGamePlay& m_gameController;
};

}  // namespace sonarra
