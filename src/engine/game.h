#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace engine {

// Fills an empty, inactive node.
using Builder = std::function<void(Node&)>;

struct SceneDefinition {
  std::string name;
  Builder build;
  // Sprites whose pictures a background load fetches, so that the scene's first frames don't wait for them.
  std::vector<std::string> preload{};
};

// All that the engine is told about the game it runs.
struct Game {
  std::vector<SceneDefinition> scenes;                    // by build index
  std::map<std::string, Builder, std::less<>> templates;  // by resource path
  std::function<void()> install;                          // runs once, before the first scene
};

}  // namespace engine
