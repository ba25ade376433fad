#pragma once

#include <vector>

#include "core/profile/user_data_model.h"

namespace sonarra {

// The holiday's lucky draw. The draws come from a box of six that the profile keeps, so luck evens out over each box.
struct XMasGacha {
  static Rarity TakeGacha();
  // Common, Common and Rare in a random order, then Common, Rare and Epic in one.
  static std::vector<Rarity> GenerateGachaBox();
};

}  // namespace sonarra
