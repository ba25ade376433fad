#pragma once

#include <functional>
#include <string>

#include "ads/mediation/ad_records.h"
#include "engine/scene/component.h"

namespace sonarra {

// What the ad manager needs of a mediation. Failures come only as events of ZBAdsEvent, or as a rewarded ad's failure.
class AdsController : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Settles consent, then starts the SDK.
  virtual void InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool manualConsentCheck) = 0;
  // Loading begins once both this and the SDK's start are in.
  virtual void SetupSetting(const ZBAdsSettings& adsSettings, int bannerPos, bool appOpenEnable,
                            bool loadInterstitialBackup, bool useBannerAdmob) = 0;
  virtual void UpdateSetting(int bannerPos, bool appOpenEnable, bool useAdmobBanner) = 0;

  virtual bool IsInterstitialAdsLoaded() const = 0;
  virtual void ShowInterstitialAds() = 0;
  virtual void RequestInterstitialAds() = 0;
  virtual void UpdateInterstitialConfig(bool isLoadBackupID) = 0;

  virtual bool IsRewardedVideoLoaded() const = 0;
  // Exactly one of the two runs, unless a later call takes the ad over before it has closed.
  virtual void ShowRewardedVideo(Action showSuccess, Action showFailed) = 0;

  // Heights are screen pixels.
  virtual void UpdateBannerOption(int bannerPos) = 0;
  virtual void LoadBanner() = 0;
  virtual bool IsBannerLoaded() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual int GetBannerHeight() = 0;

  virtual void ShowAppOpen() = 0;
  virtual bool IsAppOpenAdsAvailable() const = 0;

  virtual void InitializeMRec(const ZBAdViewConfiguration& adViewConfiguration, bool manualRefresh) = 0;
  virtual bool IsMRecLoaded() const = 0;
  virtual void LoadMRec() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual int GetMRecHeight() const = 0;

  virtual void LoadBannerCollapsible() = 0;
  virtual bool IsBannerCollapsibleLoaded() const = 0;
  virtual bool IsBannerCollapsibleShowing() const = 0;
  virtual void ShowBannerCollapsible() = 0;
  virtual void HideBannerCollapsible() = 0;
  virtual void DestroyBannerCollapsible() = 0;
};

}  // namespace sonarra
