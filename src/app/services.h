#pragma once

#include "app/game.h"

namespace sonarra {

// Puts our own implementations behind the SDK interfaces, and tells them where the server is.
void InstallServices(const GameOptions& options);

}  // namespace sonarra
