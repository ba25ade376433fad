/*
 * Declares the builders of the two update popups, each on a given root.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

struct UpdateLayout {
  static void ForceUpdate(engine::Node& root);
  static void UpdateGame(engine::Node& root);
};

}  // namespace sonarra
