/*
 * Gives the scenes their numbers and answers which one serves for play and for results; only the
 * latter depends on the battle state.
 */
#pragma once

namespace sonarra {

struct SceneID {
  static constexpr int SplashScreen = 0;
  static constexpr int LoadingScene = 1;
  static constexpr int MenuHome = 2;
  static constexpr int MainGame = 3;
  static constexpr int GameResult = 4;
  // Has the same number as GameResult, so a switch cannot have a case for both.
  static constexpr int EC_GameResult = 4;
  static constexpr int BattleResult = 5;

  static constexpr int CurrentMainGameSceneID() { return MainGame; }
  static int CurrentResultSceneID();
};

}  // namespace sonarra
