/*
 * Declares the builders of the leaderboard screens. Each public method builds a whole screen on
 * the root it is given, using the private ones for the parts; Board serves both screens and calls
 * Row.
 */
#pragma once

#include <string_view>

#include "engine/fwd.h"

namespace sonarra {

class LeaderboardPopUp;
class UIPopUpLeaderboard;
class UIPopUpLeaderboardUser;
class UI_PopUp_BattleRanking;

struct LeaderboardLayout {
  static void AllTime(engine::Node& root);
  static void BattleRanking(engine::Node& root);

 private:
  static void ComingSoon(ui::Box box, UIPopUpLeaderboard& screen);
  static ui::Button& ModeTab(ui::Box box, std::string_view caption, UI_PopUp_BattleRanking& screen);
  // `unit` is the picture beside each score.
  static void Board(ui::Box box, LeaderboardPopUp& screen, const char* unit, std::string_view nobodyYet);
  static UIPopUpLeaderboardUser& Row(ui::Box box, const char* unit);
};

}  // namespace sonarra
