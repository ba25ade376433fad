/*
 * Declares builders that each work under a given root node, with private helpers for score bars
 * and reactions.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class UIPlayerScore;

struct BattleStageLayout {
  static void Stage(engine::Node& root);
  static void AlreadyWon(engine::Node& root);

 private:
  static UIPlayerScore& ScoreBar(ui::Box box, bool isLocal);
  static void Reactions(ui::Box portrait, UIPlayerScore& bar);
};

}  // namespace sonarra
