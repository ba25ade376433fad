#pragma once

#include <functional>
#include <string>

#include "ads/sdk/ad_sdks.h"
#include "engine/fwd.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"

// What the house ads look like.
namespace sonarra::house_ads {

// One of the game's own songs or albums.
struct Promotion {
  std::string title;
  std::string subtitle;
  engine::Sprite picture;
  // Nothing of the game's could be had yet, so the ad holds the game's own name until there is.
  bool isStandIn = false;
};

inline constexpr float kSecondsBeforeClose = 2;
inline constexpr float kSecondsToReward = 5;
inline constexpr float kBannerHeight = 150;  // canvas units

// A canvas over the whole app, which pauses the game for as long as it stands.
ui::Box CoverCanvas(const char* name);

// These two cover the app until they are closed. With `onReward` the ad is a rewarded one, and can be left at once.
void ShowFullScreenAd(const Promotion& promotion, std::function<void()> onReward, std::function<void()> onClose);
void ShowConsentForm(std::function<void(bool agreed)> onAnswer);
// Reads the pictures of a full-screen ad in the background, and tells whether they are there. Asked in every frame, it
// keeps them, so that the ad opens without reading a file.
bool PrepareFullScreenAd(const Promotion& promotion);

// Hidden at first. Destroying the node removes the ad.
engine::Node& CreateView(sdk::AdFormat format, const sdk::AdViewPlacement& placement, const Promotion& promotion);

}  // namespace sonarra::house_ads
