#pragma once

#include <string>

#include "engine/ports/display.h"

namespace platform {

// PNG or JPEG; no pixels when the file is neither. Safe on any thread, and needs no display.
engine::Pixels LoadImage(const std::string& file);

bool SavePng(const engine::Pixels& pixels, const std::string& file);

}  // namespace platform
