#include "app/services.h"

namespace sonarra {

void InstallServices([[maybe_unused]] const GameOptions& options) {
  // Storage

  // Ads, analytics and remote configuration

  // Backend

  // Rooms
}

}  // namespace sonarra
