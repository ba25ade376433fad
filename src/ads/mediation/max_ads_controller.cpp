/*
 * Starts the mediation SDK and a second ad SDK, then has their ads loaded. Consent is settled
 * first and leads to InitializeMAX, whose success starts the second SDK. The settings come
 * separately through SetupSetting and may arrive before or after either start. For that reason
 * both sides call the CheckRequest methods, which act only once SDK and settings are both in.
 */
#include "ads/mediation/max_ads_controller.h"

#include "ads/formats/app_open_ads.h"
#include "ads/formats/second_sdk_banners.h"
#include "ads/mediation/zb_ads_event.h"
#include "ads/sdk_callback.h"

namespace sonarra {
namespace {

constexpr float kConsentDelay = 0.5f;

sdk::SecondAdSdk& SecondSdk() { return **sdk::SecondAdSdk::Installed; }

}  // namespace

void MAXAdsController::SetupSDK() {
  DetectAppOpenAds();
  m_bannerCollapsible = &GetNode().Add<AdmobBannerCollapsible>();
  m_admobBanner = &GetNode().Add<AdmobBannerAds>();
}

void MAXAdsController::DetectAppOpenAds() {
  const ZBAdsSettings& settings = ZBAdsSettings::Instance();
  // A MAX unit takes precedence, and the Android unit serves only when it is empty. The flag also
  // decides later which SDK's start initializes the app-open ad.
  m_isAppOpenMAX = !settings.MAX_AppOpenID.empty();
  m_appOpenID = m_isAppOpenMAX ? settings.MAX_AppOpenID : settings.AndroidAppOpenID;
  if (m_isAppOpenMAX) {
    m_appOpenAd = &GetNode().Add<MAXAppOpenAds>();
  } else {
    m_appOpenAd = &GetNode().Add<AdmobAppOpenAds>();
  }
}

void MAXAdsController::InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool manualConsentCheck) {
  m_requestConsentCompleted = std::move(onConsentCompleted);
  m_consentFormShowing = std::move(onConsentShowing);
  // The manual check goes through the second SDK's consent form. Otherwise consent counts as
  // settled after a delay of half a second.
  if (manualConsentCheck) return InitializeGoogleMobileAdsConsent();
  StartRoutine(IEDelayInitializeMAX());
}

engine::Routine MAXAdsController::IEDelayInitializeMAX() {
  co_await engine::Seconds(kConsentDelay);
  OnConsentSettled();
}

void MAXAdsController::InitializeGoogleMobileAdsConsent() {
  SecondSdk().UpdateConsentInformation(false, SdkCallback(*this, &MAXAdsController::OnConsentInfoUpdated));
}

// Every path ends in OnConsentSettled, including a failed update and a form that does not load, so
// start-up never hangs on the form's absence.
void MAXAdsController::OnConsentInfoUpdated(bool succeeded) {
  if (!succeeded || SecondSdk().CanRequestAds()) return OnConsentSettled();
  SecondSdk().LoadConsentForm(SdkCallback(*this, [this](bool loaded) {
    if (!loaded) return OnConsentSettled();
    if (m_consentFormShowing) m_consentFormShowing();
    SecondSdk().ShowConsentForm(SdkCallback(*this, &MAXAdsController::OnConsentSettled));
  }));
}

void MAXAdsController::OnConsentSettled() {
  if (m_requestConsentCompleted) m_requestConsentCompleted();
  InitializeMAX();
}

void MAXAdsController::InitializeMAX() {
  // A value means that a start is under way or done, so a second call is dropped. The field is
  // static, so this holds across controllers too.
  if (m_isInit->has_value()) return;
  // Set before Start, since a callback that came at once would otherwise have its result
  // overwritten.
  m_isInit = false;
  Sdk().SetHasUserConsent(true);
  Sdk().SetDoNotSell(false);
  Sdk().Start(ZBAdsSettings::Instance().ApplovinSDKKey, SdkCallback(*this, &MAXAdsController::HandleInitSDKSuccess));
}

void MAXAdsController::HandleInitSDKSuccess(bool succeeded) {
  // Emptying the field lets a later InitializeMAX try again. Nothing is retried from here.
  if (!succeeded) return m_isInit->reset();
  m_isInit = m_isInitCompleted = true;
  ZBAdsEvent::OnSDKInitializeSuccess();
  AdmobInit();
  CheckRequestAds();
}

void MAXAdsController::AdmobInit() {
  SecondSdk().Start(SdkCallback(*this, [this] {
    m_isAdmobInitSuccess = true;
    CheckRequestAdsAdmob();
  }));
}

void MAXAdsController::SetupSetting(const ZBAdsSettings& adsSettings, int bannerPos, bool appOpenEnable,
                                    bool loadInterstitialBackup, bool useBannerAdmob) {
  m_interstitial.id = adsSettings.MAX_AdInterstitialID;
  m_interstitialBackup.id = adsSettings.MAX_AdInterstitialBackupID;
  m_rewarded.id = adsSettings.MAX_AdRewardedID;
  m_bannerID = adsSettings.MAX_AdBannerID;
  m_MRECsID = adsSettings.MAX_MRECsID;
  m_bannerCollapsibleID = adsSettings.AM_AndroidBannerCollapsibleID;
  m_admobBannerID = adsSettings.AndroidBannerID;
  m_isAppOpenEnable = appOpenEnable;
  m_targetBannerPos = bannerPos;
  m_isUseBannerAdmob = useBannerAdmob;
  m_allowLoadInterstitialBackup = loadInterstitialBackup;
  m_isSetupConfig = true;
  CheckRequestAds();
  CheckRequestAdsAdmob();
}

void MAXAdsController::CheckRequestAds() {
  if (!m_isInitCompleted || !m_isSetupConfig) return;
  PreloadAllAds();
  // Runs after the preload, so deferred actions find the formats already initialized.
  for (const Action& deferred : OnInitCompleted) deferred();
}

void MAXAdsController::PreloadAllAds() {
  if (m_isAppOpenMAX) InitializeAppOpenAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
}

void MAXAdsController::InitializeAppOpenAds() {
  // The switch is passed on before the ID, so Initialize already runs under the current setting.
  m_appOpenAd->UpdateEnable(m_isAppOpenEnable);
  m_appOpenAd->Initialize(m_appOpenID);
}

void MAXAdsController::CheckRequestAdsAdmob() {
  if (!m_isAdmobInitSuccess || !m_isSetupConfig) return;
  // With a MAX unit the app-open ad has its turn in PreloadAllAds instead, so it is initialized by
  // one SDK's path only.
  if (!m_isAppOpenMAX) InitializeAppOpenAds();
  m_bannerCollapsible->Initialize(m_bannerCollapsibleID, m_targetBannerPos);
  if (!m_admobBannerID.empty()) m_admobBanner->Initialize(m_admobBannerID, m_targetBannerPos);
}

void MAXAdsController::UpdateSetting(int bannerPos, bool appOpenEnable, bool useAdmobBanner) {
  UpdateBannerOption(bannerPos);
  // Kept too, or a fetch that beats the SDK's start would be undone by it.
  m_isAppOpenEnable = appOpenEnable;
  m_appOpenAd->UpdateEnable(appOpenEnable);
  m_isUseBannerAdmob = useAdmobBanner;
  // The banner being left is hidden before the other is shown, so the two do not overlap. The new
  // one appears only if a banner is allowed to show at the moment.
  if (useAdmobBanner) {
    HideMediationBanner();
    if (m_allowBannerShow) m_admobBanner->Show();
  } else {
    m_admobBanner->Hide();
    if (m_allowBannerShow) ShowBanner();
  }
}

// The load is called after the wait, so it works with the controller's state at that later time.
engine::Routine MAXAdsController::IEWaitReload(float delay, void (MAXAdsController::*load)()) {
  co_await engine::Seconds(delay);
  (this->*load)();
}

}  // namespace sonarra
