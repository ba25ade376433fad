/*
 * Declares the builder of the splash scene, which also adds the game's initializer.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class ZB_GameInitializer;

struct SplashLayout {
  static void Build(engine::Node& scene);

 private:
  static void Progress(ui::Box box, ZB_GameInitializer& initializer);
};

}  // namespace sonarra
