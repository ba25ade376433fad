/*
 * Runs the banner and the MRec, the ad views that sit on the screen beside the game. For the
 * banner, m_targetBannerPos is the place wanted and m_currentBannerPos the place it was last
 * created for; LoadBanner brings the second into line with the first. Whether it may be seen is
 * kept apart in m_allowBannerShow and applied when a load finishes. The MRec is created once
 * initialization is complete, and after that LoadMRec asks for new content.
 */
#include "ads/mediation/max_ads_controller.h"
#include "ads/mediation/zb_ads_event.h"
#include "ads/sdk_callback.h"

namespace sonarra {

using sdk::AdFormat;
using Kind = sdk::AdNotice::Kind;

void MAXAdsController::InitializeBannerAds() {
  Sdk().Subscribe(AdFormat::Banner, SdkCallback(*this, &MAXAdsController::OnBannerNotice));
  LoadBanner();
}

void MAXAdsController::LoadBanner() {
  if (!m_isInitCompleted || m_targetBannerPos == kNoBanner || m_bannerID.empty()) return;
  // A banner already made for this place is left alone, even while it is loading. Only a failed
  // load lets the same place be tried again.
  if (m_targetBannerPos == m_currentBannerPos && !m_isBannerFailedLoad) return;
  if (m_isBannerLoaded) Sdk().DestroyBanner(m_bannerID);
  m_isBannerFailedLoad = m_isBannerLoaded = false;
  m_currentBannerPos = m_targetBannerPos;
  // Every place other than kBannerAtBottom that gets this far is shown at the top.
  const bool atBottom = m_targetBannerPos == kBannerAtBottom;
  Sdk().CreateView(AdFormat::Banner, m_bannerID,
                   {atBottom ? ZBAdViewPosition::BottomCenter : ZBAdViewPosition::TopCenter});
  Sdk().SetBannerExtraParameter(m_bannerID, "adaptive_banner", "true");
  Sdk().SetBannerBackgroundColor(m_bannerID, COLOR_BANNER);
  CalculateBannerHeightDP();
}

void MAXAdsController::CalculateBannerHeightDP() {
  // The cast drops the fraction, so 50.9 becomes 50, and a height below 1 becomes 0 and takes the
  // fixed fallback just like an unknown one.
  int height = static_cast<int>(Sdk().AdaptiveBannerHeight());
  if (height == 0) height = Sdk().IsTablet() ? BANNER_HEIGHT_TABLET_DP : BANNER_HEIGHT_DP;
  m_bannerHeight = DpToPixels(static_cast<float>(height));
}

int MAXAdsController::GetBannerHeight() {
  // Worked out on the first call if no banner has been created yet, so layouts can ask early.
  if (!m_bannerHeight) CalculateBannerHeightDP();
  return *m_bannerHeight;
}

void MAXAdsController::UpdateBannerOption(int bannerPos) {
  // Stored even before initialization, so that a later LoadBanner finds the wanted place.
  m_targetBannerPos = bannerPos;
  if (!m_isInitCompleted) return;
  if (bannerPos != kNoBanner) {
    if (bannerPos != m_currentBannerPos) LoadBanner();
    return;
  }
  // Also one that is still loading, which would otherwise turn up later. Forgetting its place lets it be made again.
  if (std::exchange(m_currentBannerPos, -1) != -1) Sdk().DestroyBanner(m_bannerID);
  m_isBannerLoaded = false;
}

void MAXAdsController::ShowBanner() {
  // Remembered for the Loaded notice, which shows or hides the banner by this flag when the load
  // ends after this call.
  m_allowBannerShow = true;
  if (!m_isInitCompleted) return;
  if (UsesSecondBanner()) return m_admobBanner->Show();
  // While a load is under way LoadBanner returns at once, and the banner appears through its
  // Loaded notice.
  m_isBannerLoaded ? Sdk().Show(AdFormat::Banner, m_bannerID) : LoadBanner();
}

void MAXAdsController::HideBanner() {
  m_allowBannerShow = false;
  UsesSecondBanner() ? m_admobBanner->Hide() : HideMediationBanner();
}

void MAXAdsController::HideMediationBanner() const {
  if (m_isInitCompleted && !m_bannerID.empty()) Sdk().HideView(AdFormat::Banner, m_bannerID);
}

void MAXAdsController::OnBannerNotice(const sdk::AdNotice& notice) {
  switch (notice.kind) {
    case Kind::Loaded:
      m_countRetryBanner = 0;
      // A notice can still arrive after UpdateBannerOption has destroyed the banner. The place is
      // then -1, and the banner must not count as loaded.
      m_isBannerLoaded = m_currentBannerPos != -1;
      return m_allowBannerShow ? ShowBanner() : HideBanner();
    case Kind::LoadFailed:
      // Without this flag the retry would stop in LoadBanner, since the place hasn't changed.
      m_isBannerFailedLoad = true;
      StartRoutine(IEWaitReload(GetRetryTime(++m_countRetryBanner), &MAXAdsController::LoadBanner));
      return;
    case Kind::Clicked:
      return ZBAdsEvent::Banner::OnAdClicked(GetAdInfo(notice));
    case Kind::RevenuePaid:
      return ZBAdsEvent::Banner::OnAdPaid(GetAdImpression(notice));
    default:
      return;
  }
}

void MAXAdsController::InitializeMRec(const ZBAdViewConfiguration& adViewConfiguration, bool manualRefresh) {
  // Repeated calls subscribe only once; a second listener would report each paid impression twice.
  if (!std::exchange(m_listensToMRec, true))
    Sdk().Subscribe(AdFormat::MRec, SdkCallback(*this, &MAXAdsController::OnMRecNotice));
  if (m_isInitCompleted) return CreateMRec(adViewConfiguration, manualRefresh);
  // The lambda holds its own copy of the configuration, because the caller's object may be gone
  // when initialization completes.
  OnInitCompleted.push_back([=, this] { CreateMRec(adViewConfiguration, manualRefresh); });
}

void MAXAdsController::CreateMRec(const ZBAdViewConfiguration& adViewConfiguration, bool manualRefresh) {
  if (m_MRECsID.empty()) return;
  m_isMRECLoaded = false;
  Sdk().CreateView(AdFormat::MRec, m_MRECsID, adViewConfiguration.ToMaxAdViewConfiguration());
  Sdk().SetMRecAutoRefresh(m_MRECsID, !manualRefresh);
  m_MRECHeight = DpToPixels(MREC_HEIGHT);
}

void MAXAdsController::LoadMRec() {
  // Loads only after an earlier load has arrived. Clearing the flag makes further calls do nothing
  // until the next Loaded notice; the first load comes from creating the view.
  if (std::exchange(m_isMRECLoaded, false)) Sdk().Load(AdFormat::MRec, m_MRECsID);
}

void MAXAdsController::ShowMRec() {
  if (m_isInitCompleted) Sdk().Show(AdFormat::MRec, m_MRECsID);
}

void MAXAdsController::HideMRec() {
  if (m_isInitCompleted) Sdk().HideView(AdFormat::MRec, m_MRECsID);
}

void MAXAdsController::OnMRecNotice(const sdk::AdNotice& notice) {
  if (notice.kind == Kind::Loaded) m_isMRECLoaded = true;
  // ZBAdsEvent has no MRec group, so the revenue goes straight to the hub's common paid event.
  if (notice.kind == Kind::RevenuePaid) ZBAdsEvent::OnAdPaid(GetAdImpression(notice));
}

}  // namespace sonarra
