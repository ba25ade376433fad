#pragma once

#include <stdexcept>

namespace platform {

// The game can't run here. The message is one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
