#pragma once

#include <functional>

#include "services/ads/house_ad_screens.h"

namespace sonarra::house_ads {

// Stands behind both ad SDKs with ads for the game's own music. They take a moment to load, fail to offline, and earn
// nothing.
void Install(std::function<Promotion()> nextPromotion);

}  // namespace sonarra::house_ads
