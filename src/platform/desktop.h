#pragma once

#include "engine/game.h"
#include "platform/options.h"

namespace platform {

// Runs the game in a window until it quits, the window is closed, or SIGINT or SIGTERM comes. Throws StartupError.
void RunOnDesktop(const Options& options, engine::Game game);

}  // namespace platform
