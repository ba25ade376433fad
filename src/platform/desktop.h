#pragma once

#include "engine/game.h"
#include "platform/options.h"

namespace platform {

// Gives large blocks back to the system when they are freed. Left alone, each thread keeps the room that the largest
// picture it ever decoded took. RunOnDesktop does this first.
void TuneAllocator();

// Runs the game in a window until it quits, the window is closed, or SIGINT or SIGTERM comes. Throws StartupError.
void RunOnDesktop(const Options& options, engine::Game game);

}  // namespace platform
