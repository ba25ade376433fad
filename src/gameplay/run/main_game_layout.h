/*
 * Declares the static entry point that lays out the main-game scene on a node, with private
 * helpers for single HUD areas.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class MainGameSceneManager;
class ThemesInGameController;
class UIMainGameController;

struct MainGameLayout {
  static void Build(engine::Node& scene);

 private:
  static void Score(ui::Box box, UIMainGameController& hud);
  static void Shield(ui::Box box, UIMainGameController& hud);
  static void Picker(ui::Box box, ThemesInGameController& themes);
};

}  // namespace sonarra
