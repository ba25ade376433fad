#pragma once

#include "engine/game.h"

namespace sonarra {

// In the order of SceneID.
std::vector<engine::SceneDefinition> AllScenes();

}  // namespace sonarra
