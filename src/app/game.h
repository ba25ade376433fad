#pragma once

#include <string>

#include "engine/game.h"

namespace sonarra {

struct GameOptions {
  // Gives the storage, backend and room addresses at once. Empty leaves them to the settings.
  std::string serverUrl;
};

// The scenes, the templates and the services behind the SDK interfaces.
engine::Game CreateGame(const GameOptions& options);

}  // namespace sonarra
