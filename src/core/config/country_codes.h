#pragma once

#include <string>

#include "engine/language.h"

namespace sonarra {

// The country assumed for a device whose network names none, in upper case.
std::string CountryCodeOf(engine::SystemLanguage language);

}  // namespace sonarra
