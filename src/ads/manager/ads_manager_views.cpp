/*
 * Passes requests for banners, MRecs and app-open ads to the current ads controller, usually after
 * checking that ads are available and that the remote BannerPosition permits them. The position is
 * read anew on each call, so a changed remote value counts from the next call on.
 */
#include "ads/manager/ads_manager.h"
#include "ads/manager/max_mrec_full_screen.h"
#include "core/catalogue/game_manager.h"
#include "engine/device.h"
#include "engine/render/camera.h"

namespace sonarra {
namespace {

constexpr engine::Vec2 kMRecSizeDp{300, 250};
constexpr float kPixelsAboveBanner = 50;

int BannerPosition() { return GameManager::Instance().RemoteConfigData().BannerPosition; }

}  // namespace

bool AdsManager::IsBannerAvailable() { return BannerPosition() != kNoBanner; }

// Gives 0 when ads are unavailable, so a layout built on it reserves no room.
int AdsManager::GetBannerHeight() { return IsAdsAvailable() ? CurrentAdsController().GetBannerHeight() : 0; }

void AdsManager::ShowBanner() {
  if (IsAdsAvailable() && IsBannerAvailable()) CurrentAdsController().ShowBanner();
}

void AdsManager::InitializeMRec(const ZBAdViewConfiguration& adViewConfiguration, bool manualRefresh) {
  CurrentAdsController().InitializeMRec(adViewConfiguration, manualRefresh);
}

void AdsManager::InitializeMRecBottomBanner(bool manualRefresh) {
  const float density = (*sdk::MediationSdk::Installed)->ScreenDensity();
  const engine::SafeAreaInsets insets = engine::GetDevice().SafeArea();
  const engine::Vec2 safe =
      engine::Screen::Size() - engine::Vec2(insets.left + insets.right, insets.top + insets.bottom);
  // The screen is in pixels and the MRec in dp, so its size is scaled first. At density 2, a safe
  // area of 1080 by 2000 leaves 480 by 1500.
  const engine::Vec2 spare = safe - kMRecSizeDp * density;
  const float x = std::nearbyint(spare.x / 2);
  // Continuing with a banner of 100 pixels, y is 1500 - 100 - 50 = 1350 and x is 240. The
  // configuration wants dp, so both are divided by the density again, giving 120 and 675.
  const float y = std::trunc(spare.y - CurrentAdsController().GetBannerHeight() - kPixelsAboveBanner);
  InitializeMRec({std::nearbyint(x / density), std::nearbyint(y / density)}, manualRefresh);
}

int AdsManager::GetMRecHeight() { return IsAdsAvailable() ? CurrentAdsController().GetMRecHeight() : 0; }

// The MRec obeys the banner's remote switch too: at kNoBanner this call does nothing.
void AdsManager::ShowMRec() {
  if (IsAdsAvailable() && IsBannerAvailable()) CurrentAdsController().ShowMRec();
}

void AdsManager::ShowMRecFullScreen(Action onAdsClose) {
  // The template has to carry a MAXMRecFullScreen, whose SetupAds then shows the MRec itself.
  const engine::Node& overlay = engine::Template::Load(PATH_MREC_FULLSCREEN).Instantiate(engine::Scenes::Root());
  overlay.Get<MAXMRecFullScreen>()->SetupAds(std::move(onAdsClose));
}

bool AdsManager::IsBannerCollapsibleAvailable() {
  return BannerPosition() == kBannerAtBottom && CurrentAdsController().IsBannerCollapsibleLoaded();
}

void AdsManager::ShowBannerCollapsible() {
  if (IsAdsAvailable() && BannerPosition() == kBannerAtBottom) CurrentAdsController().ShowBannerCollapsible();
}

void AdsManager::ShowAppOpenAds() {
  if (IsAdsAvailable()) CurrentAdsController().ShowAppOpen();
}

}  // namespace sonarra
