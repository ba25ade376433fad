/*
 * Declares the static builders of the battle tab and its two pop-ups: the public ones fill a root
 * node, and the private ones build parts for them.
 */
#pragma once

#include "battle/battle_mode.h"
#include "engine/fwd.h"

namespace sonarra {

class UI_PopUp_BattleOnline;
class UIBattleModeItem;

struct BattleTabLayout {
  static void Tab(engine::Node& root);
  static void ModeChoice(engine::Node& root);
  static void Rules(engine::Node& root);

 private:
  static void ModeButton(ui::Box box, UI_PopUp_BattleOnline& tab);
  static void Lock(ui::Box box, UI_PopUp_BattleOnline& tab);
  static UIBattleModeItem& ModeItem(ui::Box box, BattleMode mode);
};

}  // namespace sonarra
