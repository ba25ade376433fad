#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/sdk/room_types.h"
#include "engine/data/record.h"

namespace sonarra {

// One player of a battle, as shown and stored.
struct PhotonPlayerModel {
  std::optional<std::string> Name;
  int AvatarID = 0;
  int FrameID = 0;
  int TotalPoint = 0;
  int Score = 0;
  bool IsFinished = false;
  RECORD_FIELDS(Name, AvatarID, FrameID, TotalPoint, Score, IsFinished)

  static PhotonPlayerModel From(const rooms::PropertyTable& properties);
  // The players as the battle display, then the result, last saw them, the local one first. Empty when none are stored.
  static std::vector<PhotonPlayerModel> LoadBattleStats();
  static void SaveBattleStats(const std::vector<PhotonPlayerModel>& players);
};

}  // namespace sonarra
