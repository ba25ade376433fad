/*
 * Runs two kinds of banner from the second ad SDK on a shared base that owns the view and turns
 * its notices into events. Each load throws away the old view and builds a new one, and a failed
 * load comes back to Load after a delay. The ordinary banner loads by itself shortly after it is
 * initialised, while the collapsible one waits for a call.
 */
#include "ads/formats/second_sdk_banners.h"

#include "ads/mediation/zb_ads_event.h"
#include "ads/sdk_callback.h"
#include "engine/device.h"

namespace sonarra {

using BannerSize = sdk::SecondAdSdk::BannerSize;
using Kind = sdk::AdNotice::Kind;

namespace {

constexpr float kFirstLoadDelay = 1;

}  // namespace

template <class Events>
void SecondSdkBanner::CreateView(BannerSize size) {
  DestroyAds();
  Events::OnAdRequest();
  const auto onNotice = [this](const sdk::AdNotice& notice) {
    switch (notice.kind) {
      case Kind::Loaded:
        // A Loaded notice that arrives after DestroyAds is ignored.
        if (!m_view) return;
        m_countRetry = 0;
        // Set before OnLoaded, because Hide touches the view only when this is true.
        m_isLoaded = true;
        OnLoaded();
        return Events::OnAdRequestSuccess(m_adInfo);
      case Kind::LoadFailed:
        Events::OnAdRequestFailed(GetAdError(notice));
        return RetryLater();
      case Kind::Clicked:
        return Events::OnAdClicked(m_adInfo);
      case Kind::Hidden:
        return Events::OnAdClosed(m_adInfo);
      case Kind::RevenuePaid:
        // Revenue goes to the Banner group for both kinds, whatever Events is.
        return ZBAdsEvent::Banner::OnAdPaid(ImpressionOf(notice));
      default:
        return;
    }
  };
  const auto position =
      m_targetPosition == kBannerAtBottom ? ZBAdViewPosition::BottomCenter : ZBAdViewPosition::TopCenter;
  m_view = SecondSdk().CreateBanner(m_adID, size, position, SdkCallback(*this, onNotice));
}

void SecondSdkBanner::Show() {
  if (!m_isLoaded) return;
  m_view->Show();
  m_isShowing = true;
}

void SecondSdkBanner::DestroyAds() {
  m_view.reset();
  m_isLoaded = m_isShowing = false;
}

void AdmobBannerAds::Initialize(const std::string& id, int targetPos) {
  m_adID = id;
  m_targetPosition = targetPos;
  m_isEnable = true;
  DescribeSecondSdkAd(ZBAdsConfig::AD_FORMAT_BANNER, ZBAdsConfig::AD_FORMAT_BANNER);
  StartRoutine(IEWaitLoad(kFirstLoadDelay));
}

void AdmobBannerAds::Load() {
  if (m_adID.empty() || m_targetPosition == kNoBanner) return;
  // The orientation is read at each load, so turning the device changes the size only with the
  // next load.
  const bool isPortrait = engine::GetDevice().GetOrientation() == engine::Orientation::Portrait;
  CreateView<ZBAdsEvent::Banner>(isPortrait ? BannerSize::AdaptivePortrait : BannerSize::AdaptiveLandscape);
  m_view->Load({});
}

void AdmobBannerAds::OnLoaded() {
  if (!m_allowBannerShow) Hide();
}

void AdmobBannerAds::Show() {
  // Before the ad has loaded, this flag is all that Show leaves behind; OnLoaded then does not
  // hide the view.
  m_allowBannerShow = true;
  SecondSdkBanner::Show();
}

void AdmobBannerAds::Hide() {
  m_isShowing = m_allowBannerShow = false;
  if (m_isLoaded) m_view->Hide();
}

void AdmobBannerCollapsible::Initialize(const std::string& id, int /*targetPos*/) {
  m_adID = id;
  m_targetPosition = kBannerAtBottom;
  DescribeSecondSdkAd(ZBAdsConfig::AD_FORMAT_BANNER_COLLAPSIBLE, ZBAdsConfig::AD_FORMAT_BANNER);
}

void AdmobBannerCollapsible::Load() {
  if (m_adID.empty()) return;
  CreateView<ZBAdsEvent::BannerCollapsible>(BannerSize::Standard);
  m_view->Load({{COLLAPSIBLE, AD_POSITION_BOTTOM}});
  m_view->Hide();
}

void AdmobBannerCollapsible::Hide() {
  if (std::exchange(m_isShowing, false)) m_view->Hide();
}

}  // namespace sonarra
