#pragma once

#include <optional>
#include <string>

#include "engine/math.h"

namespace platform {

struct Options {
  std::string dataFolder;
  // Nothing for 9:16, fitting the display.
  std::optional<engine::Vec2i> size;
  // Without a closing slash; empty when not given.
  std::string serverUrl;
  bool offline = false;
  std::string startLink;
  std::string appVersion;
};

// Nothing when --help or --version has been answered. Throws StartupError for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv, const std::string& appVersion);

// "WxH", as in "540x960"; nothing when it is malformed or no size that a window can have.
std::optional<engine::Vec2i> ParseSize(const std::string& text);

}  // namespace platform
