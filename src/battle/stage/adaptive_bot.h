#pragma once

#include <string>

namespace sonarra {

// The computer opponent of the coming battle, dressed as a guest player.
struct BotModelData {
  BotModelData();

  static int RandomScore();

  std::string NickName;
  int TotalPoint = 0;
  int AvatarID = 0;
  int FrameID = 0;
  bool IsWonBot = false;  // the player is to win
};

// Keeps the player's record against the computer close to their record against people.
class AdaptiveBot {
 public:
  // True when the player is to win.
  static bool SimulateGame();
  // The profile's counters are all the history that SimulateGame needs, so there is nothing to keep here.
  static void RecordGameResult() {}
};

}  // namespace sonarra
