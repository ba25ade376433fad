/*
 * Loads app-open ads ahead and shows one when the app comes back to the foreground. The shared
 * base guards against overlapping requests and turns SDK notices into state, events and the next
 * request; the two subclasses supply the SDK calls and their own test of availability. Control
 * runs in a circle: a load, a show at the end of the frame of the return, and a new load once the
 * ad is hidden, or after a delay if loading failed. The shared flag IsShowingAds keeps the ad from
 * covering another.
 */
#include "ads/formats/app_open_ads.h"

#include "ads/mediation/zb_ads_event.h"
#include "ads/sdk_callback.h"
#include "core/catalogue/game_manager.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using AppOpen = ZBAdsEvent::AppOpen;
using Kind = sdk::AdNotice::Kind;

namespace {

constexpr double kHoursValid = 4;

sdk::MediationSdk& Mediation() { return **sdk::MediationSdk::Installed; }

}  // namespace

void AppOpenAdFormat::Load() {
  // Without an ID the flag stays untouched, as the test stops there; otherwise a second call
  // before Loaded or LoadFailed returns here.
  if (m_adID.empty() || std::exchange(m_isAppOpenLoading, true)) return;
  m_isLoaded = false;
  AppOpen::OnAdRequest();
  RequestAd();
}

void AppOpenAdFormat::Show() {
  if (IsAvailable() && !ZBAdsEvent::Instance().IsShowingAds) PresentAd();
}

engine::Routine AppOpenAdFormat::IEShowOnReturn() {
  // By then the notices of an ad that the player is only coming back from have been heard.
  co_await engine::EndOfFrame();
  Show();
}

void AppOpenAdFormat::Handle(const sdk::AdNotice& notice, const ZBAdInfo& info) {
  switch (notice.kind) {
    case Kind::Loaded:
      m_countRetry = 0;
      m_isAppOpenLoading = false;
      m_isLoaded = true;
      return AppOpen::OnAdRequestSuccess(info);
    case Kind::LoadFailed:
      // The flag must be down before the retry, or the delayed Load would return at once.
      m_isAppOpenLoading = false;
      AppOpen::OnAdRequestFailed(GetAdError(notice));
      return RetryLater();
    case Kind::Displayed:
      ZBAdsEvent::Instance().IsShowingAds = true;
      return AppOpen::OnAdShow(info);
    case Kind::Hidden:
      AppOpen::OnAdClosed(info);
      ZBAdsEvent::Instance().IsShowingAds = false;
      return Load();
    default:
      return;
  }
}

void MAXAppOpenAds::Initialize(const std::string& id, int /*targetPos*/) {
  m_adID = id;
  Mediation().Subscribe(sdk::AdFormat::AppOpen, SdkCallback(*this, &MAXAppOpenAds::OnNotice));
  Load();
}

bool MAXAppOpenAds::IsAvailable() const {
  return GameManager::Instance().RemoteConfigData().AppOpenEnable && !m_adID.empty() &&
         Mediation().IsReady(sdk::AdFormat::AppOpen, m_adID);
}

void MAXAppOpenAds::RequestAd() { Mediation().Load(sdk::AdFormat::AppOpen, m_adID); }

void MAXAppOpenAds::PresentAd() {
  SoundManager::Instance().IOSPauseMusicBackground();
  Mediation().Show(sdk::AdFormat::AppOpen, m_adID);
}

void MAXAppOpenAds::OnApplicationPause(bool paused) {
  if (!paused) StartRoutine(IEShowOnReturn());
}

void MAXAppOpenAds::OnNotice(const sdk::AdNotice& notice) {
  notice.kind == Kind::RevenuePaid ? AppOpen::OnAdPaid(GetAdImpression(notice)) : Handle(notice, GetAdInfo(notice));
}

void AdmobAppOpenAds::Initialize(const std::string& id, int /*targetPos*/) {
  m_adID = id;
  // Puts m_adID into both report records, so the ID must be set first.
  DescribeSecondSdkAd(ZBAdsConfig::AD_FORMAT_APPOPEN, ZBAdsConfig::AD_FORMAT_APPOPEN);
  SecondSdk().OnAppStateChanged(SdkCallback(*this, [this](bool isForeground) {
    if (m_isEnable && isForeground) StartRoutine(IEShowOnReturn());
  }));
  Load();
}

bool AdmobAppOpenAds::IsAvailable() const {
  // An ad loaded at 10:00 still counts at 13:59 and no longer at 14:00.
  return m_isLoaded && m_isEnable && (engine::DateTime::UtcNow() - m_loadTimeAppOpen).TotalHours() < kHoursValid;
}

void AdmobAppOpenAds::RequestAd() {
  m_appOpenAds = SecondSdk().CreateAppOpen(m_adID, SdkCallback(*this, &AdmobAppOpenAds::OnNotice));
  m_appOpenAds->Load({});
}

void AdmobAppOpenAds::OnNotice(const sdk::AdNotice& notice) {
  switch (notice.kind) {
    case Kind::Clicked:
      return AppOpen::OnAdClicked(m_adInfo);
    case Kind::DisplayFailed:
      AppOpen::OnAdShowFailed(GetAdError(notice));
      return Load();
    case Kind::RevenuePaid:
      return AppOpen::OnAdPaid(ImpressionOf(notice));
    default:
      // Stamped before Handle marks the ad as loaded, so IsAvailable does not measure a new ad by
      // the old time.
      if (notice.kind == Kind::Loaded) m_loadTimeAppOpen = engine::DateTime::UtcNow();
      return Handle(notice, m_adInfo);
  }
}

}  // namespace sonarra
