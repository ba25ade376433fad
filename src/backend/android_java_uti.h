#pragma once

#include <stdexcept>
#include <string>

#include "engine/device.h"

namespace sonarra {

struct Nakama_AndroidJavaUti {
  // In lower case, and empty off a mobile network. Throws when the bridge to the system fails.
  static std::string GetNetworkCountryISO() {
    const auto country = engine::GetDevice().NetworkCountry();
    if (!country) throw std::runtime_error("The telephony service can't be reached");
    return *country;
  }
};

}  // namespace sonarra
