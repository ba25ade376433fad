#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/phone.h"

namespace test {

// The lines of the phone's analytics file whose event has that name, oldest first.
std::vector<std::string> LoggedEvents(Phone& phone, std::string_view name);

}  // namespace test
