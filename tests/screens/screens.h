#pragma once

#include <gtest/gtest.h>

#include "support/phone.h"

namespace test {

// The same phone, drawing, in the shape that ./dev screens asks for. The tall one has a notch.
PhoneSetup ForScreens(PhoneSetup setup = {});

// Writes build/screens/<WxH>/<name>.png.
void Shoot(Phone& phone, const std::string& name);

}  // namespace test
