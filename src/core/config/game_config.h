/*
 * Gathers compile-time numbers for the game beside static functions for two URLs and the screen's
 * measures; it has no data of its own per object, so everything is reached through the type's
 * name.
 */
#pragma once

#include <array>
#include <string>

#include "home/shell/home_tab.h"

namespace sonarra {

struct GameConfig {
  static constexpr int LEADERBOARD_LEVEL_REQUIRED = 5;
  static constexpr int BATTLE_ONLINE_REQUIRED = 5;
  static constexpr float UI_SONG_SIZE = 257;
  static constexpr float TIME_USER_START = 15;
  static constexpr float CONTINUE_TIME_SHIELD = 3;
  static constexpr float TIME_BETWWEN_SONG = 3;
  static constexpr int XMAS_GACHA_PRICE = 4;
  static constexpr int XMAS_EVENT_DURATION = 30;
  // The array's size is deduced from this list, so adding or removing a tab changes the array's
  // type too.
  static constexpr std::array OnlineTabs{HomeTab::Shop, HomeTab::LeaderBoard, HomeTab::Home, HomeTab::PK,
                                         HomeTab::Search};

  static std::string URL_POLICY();
  static std::string URL_TERM();

  static float DeviceRatio();
  static bool IsTablet();
  static float CanvasWidth();
  static float CanvasHeight();
};

}  // namespace sonarra
