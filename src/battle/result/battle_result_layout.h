/*
 * Declares the builders of the battle result scene and its first-battle pop-up, all static because
 * the nodes and the manager hold what they build.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class BattleResultManager;
class UIPlayerFinished;

struct BattleResultLayout {
  static void Build(engine::Node& scene);
  static void FirstBattle(engine::Node& root);

 private:
  static void Title(ui::Box box, BattleResultManager& result);
  static void Players(ui::Box box, BattleResultManager& result);
  static UIPlayerFinished& PlayerCard(ui::Box box);
  static void Actions(ui::Box box, BattleResultManager& result);
};

}  // namespace sonarra
