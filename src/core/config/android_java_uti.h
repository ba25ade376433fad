#pragma once

#include <cstdint>
#include <string>

namespace sonarra {

// What the game asks of Android's own classes. A failure of the bridge throws std::runtime_error.
struct AndroidJavaUti {
  static int GetSDKInt();
  static std::string CurrentPkgName();
  // In milliseconds.
  static std::int64_t DurationSong(const std::string& sourcePath);
  static std::string GetAuthor(const std::string& sourcePath);
  // In lower case, and empty off a mobile network.
  static std::string GetNetworkCountryISO();
};

}  // namespace sonarra
