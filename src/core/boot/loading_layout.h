/*
 * Declares the builder of the loading screen and its helpers for the progress and failure views.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class LoadingSceneController;

struct LoadingLayout {
  static void Build(engine::Node& scene);

 private:
  static void Progress(ui::Box box, LoadingSceneController& screen);
  static void Failure(ui::Box box, LoadingSceneController& screen);
};

}  // namespace sonarra
