/*
 * Declares the controller that puts two ad SDKs behind the one AdsController interface.
 * Interstitials, rewarded ads, MRecs and the mediation's banner keep their state in fields here,
 * while app-open, collapsible and second-SDK banners are components of their own that calls are
 * forwarded to. Start-up flags hold back loading until an SDK has started and the settings are in.
 */
#pragma once

#include <optional>
#include <vector>

#include "ads/formats/zb_ad_format.h"
#include "ads/mediation/ads_controller.h"

namespace sonarra {

// Drives the mediation SDK, and hosts the single-format ads of the second SDK. Failed loads are retried for ever.
class MAXAdsController : public AdsController {
 public:
  // Banner heights here are in dp, whereas GetBannerHeight answers in screen pixels, so they need
  // converting before the two are compared.
  static constexpr int BANNER_HEIGHT_DP = 50;
  static constexpr int BANNER_HEIGHT_TABLET_DP = 90;
  static constexpr float MREC_HEIGHT = 250;
  static constexpr engine::Color COLOR_BANNER = engine::kClear;

  // Start-up: max_ads_controller.cpp.
  void InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool manualConsentCheck) override;
  void SetupSetting(const ZBAdsSettings& adsSettings, int bannerPos, bool appOpenEnable, bool loadInterstitialBackup,
                    bool useBannerAdmob) override;
  // Carries no unit IDs, so it can change the switches and the position but not which ads are
  // loaded. It reaches the ad components directly and therefore needs Awake to have run.
  void UpdateSetting(int bannerPos, bool appOpenEnable, bool useAdmobBanner) override;

  // max_ads_controller_full_screen.cpp.
  bool IsInterstitialAdsLoaded() const override { return m_interstitial.isLoaded || IsBackupLoaded(); }
  void ShowInterstitialAds() override;
  void RequestInterstitialAds() override;
  void UpdateInterstitialConfig(bool isLoadBackupID) override;
  bool IsRewardedVideoLoaded() const override { return m_rewarded.isLoaded; }
  void ShowRewardedVideo(Action showSuccess, Action showFailed) override;

  // max_ads_controller_views.cpp.
  void UpdateBannerOption(int bannerPos) override;
  void LoadBanner() override;
  bool IsBannerLoaded() const override { return m_isBannerLoaded; }
  void ShowBanner() override;
  void HideBanner() override;
  int GetBannerHeight() override;
  void InitializeMRec(const ZBAdViewConfiguration& adViewConfiguration, bool manualRefresh) override;
  bool IsMRecLoaded() const override { return m_isMRECLoaded; }
  void LoadMRec() override;
  void ShowMRec() override;
  void HideMRec() override;
  // Stays 0 until a height has been stored, so a layout that asks too early reserves no room for
  // the MRec.
  int GetMRecHeight() const override { return m_MRECHeight; }

  // This and the forwards below use pointers that are null until Awake has run SetupSDK, so none
  // of them may be called earlier.
  void ShowAppOpen() override { m_appOpenAd->Show(); }
  bool IsAppOpenAdsAvailable() const override { return m_appOpenAd->IsAvailable(); }
  void LoadBannerCollapsible() override { m_bannerCollapsible->Load(); }
  bool IsBannerCollapsibleLoaded() const override { return m_bannerCollapsible->IsAvailable(); }
  bool IsBannerCollapsibleShowing() const override { return m_bannerCollapsible->IsShowing(); }
  void ShowBannerCollapsible() override { m_bannerCollapsible->Show(); }
  void HideBannerCollapsible() override { m_bannerCollapsible->Hide(); }
  void DestroyBannerCollapsible() override { m_bannerCollapsible->DestroyAds(); }

 protected:
  void Awake() override { SetupSDK(); }

 private:
  // The state of one full-screen ad unit. The interstitial, its backup and the rewarded ad each
  // have their own, so their loads and retry counts stay independent.
  struct Unit {
    std::string id;
    bool isLoading = false;
    bool isLoaded = false;
    int countRetry = 0;
  };
  // The rewarded ad being shown, until its one result has been given.
  struct Viewing {
    Action showSuccess;
    Action showFailed;
    bool isDisplayed = false;
    // Kept apart from isDisplayed, because an ad can be shown and closed without its reward being
    // earned.
    bool isCompletedReward = false;
    engine::RoutineHandle resultWait;
  };

  // Needs an installed SDK, as it dereferences both the slot and the pointer inside it.
  static sdk::MediationSdk& Sdk() { return **sdk::MediationSdk::Installed; }

  void SetupSDK();
  void DetectAppOpenAds();
  engine::Routine IEDelayInitializeMAX();
  void InitializeGoogleMobileAdsConsent();
  void OnConsentInfoUpdated(bool succeeded);
  void OnConsentSettled();
  void InitializeMAX();
  void HandleInitSDKSuccess(bool succeeded);
  void AdmobInit();
  void CheckRequestAds();
  void CheckRequestAdsAdmob();
  void PreloadAllAds();
  void InitializeAppOpenAds();
  // Takes any load without arguments, such as LoadRewardedAd or LoadBanner, so one routine can
  // serve the retries of different formats.
  engine::Routine IEWaitReload(float delay, void (MAXAdsController::*load)());

  // A loaded backup does not count while the backup is switched off. Its state is kept, however,
  // so switching it on again makes the ad available at once.
  bool IsBackupLoaded() const { return m_interstitialBackup.isLoaded && m_allowLoadInterstitialBackup; }
  static bool Request(sdk::AdFormat format, Unit& unit);
  void InitializeInterstitialAds();
  void RequestInterstitialBackup();
  void OnInterstitialNotice(const sdk::AdNotice& notice);
  void InitializeRewardedAds();
  void LoadRewardedAd();
  void OnRewardedNotice(const sdk::AdNotice& notice);
  engine::Routine HandleRewardedAd();
  void SettleReward();
  engine::Routine IEResetShowingAds();

  // The switch alone is not enough: while it is on but the second banner is disabled, this is
  // false.
  bool UsesSecondBanner() const { return m_isUseBannerAdmob && m_admobBanner->IsEnable(); }
  void InitializeBannerAds();
  void HideMediationBanner() const;
  void CalculateBannerHeightDP();
  void OnBannerNotice(const sdk::AdNotice& notice);
  void CreateMRec(const ZBAdViewConfiguration& adViewConfiguration, bool manualRefresh);
  void OnMRecNotice(const sdk::AdNotice& notice);

  // Empty before a start has been asked for, and after one has failed; false while it is under way.
  static inline engine::AppLocal<std::optional<bool>> m_isInit;
  // Belongs to this controller, unlike the static m_isInit, and turns true only when the start has
  // succeeded. CheckRequestAds tests this one.
  bool m_isInitCompleted = false;
  // Needed by both CheckRequest methods beside their SDK's own flag. Whichever of the two turns
  // true last sets off the loading.
  bool m_isSetupConfig = false;
  bool m_isAdmobInitSuccess = false;
  Action m_requestConsentCompleted;
  Action m_consentFormShowing;
  // Run in the order in which they were added.
  std::vector<Action> OnInitCompleted;

  Unit m_interstitial;
  Unit m_interstitialBackup;
  bool m_allowLoadInterstitialBackup = false;
  Unit m_rewarded;
  std::optional<Viewing> m_viewing;

  std::string m_bannerID;
  int m_targetBannerPos = kNoBanner;
  // Lies outside the known positions 0, 1 and 2, so it cannot be taken for a place already
  // applied.
  int m_currentBannerPos = -1;
  // Empty keeps "not known yet" apart from a real height of 0.
  std::optional<int> m_bannerHeight;
  int m_countRetryBanner = 0;
  bool m_isBannerLoaded = false;
  bool m_isBannerFailedLoad = false;
  // UpdateSetting asks this before it shows either banner, so a change of SDK does not bring up a
  // banner that should stay hidden.
  bool m_allowBannerShow = false;
  bool m_isUseBannerAdmob = false;

  std::string m_MRECsID;
  int m_MRECHeight = 0;
  bool m_isMRECLoaded = false;
  bool m_listensToMRec = false;

  // Holds the unit that DetectAppOpenAds chose, and m_isAppOpenMAX tells which SDK it belongs to.
  // The two must change together.
  std::string m_appOpenID;
  std::string m_bannerCollapsibleID;
  // While this is empty, the second banner is never initialized by CheckRequestAdsAdmob.
  std::string m_admobBannerID;
  bool m_isAppOpenEnable = false;
  bool m_isAppOpenMAX = false;
  // Points to a component on this controller's own node, added by SetupSDK. The shared base type
  // lets it be the MAX or the Admob class without callers knowing which.
  ZBAdFormat* m_appOpenAd = nullptr;
  ZBAdFormat* m_bannerCollapsible = nullptr;
  ZBAdFormat* m_admobBanner = nullptr;
};

}  // namespace sonarra
