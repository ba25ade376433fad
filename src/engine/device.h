#pragma once

#include <string>

#include "engine/ports/device.h"
#include "engine/scene/signal.h"

namespace engine {

// The running App's device, as in engine::GetDevice().IsReachable().
Device& GetDevice();

// Emitted at the start of a frame for each link that arrives while the app runs.
Signal<const std::string&>& LinkOpened();

}  // namespace engine
