/*
 * Declares the builders that turn a root node into a complete matchmaking screen, component
 * included.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class UIPlayerMatching;

struct MatchmakingLayout {
  static void Lobby(engine::Node& root);
  static void Versus(engine::Node& root);
  static void Notification(engine::Node& root);

 private:
  static UIPlayerMatching& Slot(ui::Box duel, bool isLocal);
};

}  // namespace sonarra
