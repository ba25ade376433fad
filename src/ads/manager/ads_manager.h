#pragma once

#include <functional>
#include <string>

#include "ads/mediation/ads_controller.h"
#include "core/catalogue/song_data_model.h"
#include "core/config/remote_config_data_model.h"
#include "core/events/singleton_mono.h"

namespace sonarra {

// The game's one way to ads. The actions given to it outlive scenes: wrap one that uses a component in engine::Bind.
class AdsManager : public SingletonMono<AdsManager> {
 public:
  using Action = std::function<void()>;

  // Placements.
  static constexpr char SONG_COMPLETED[] = "song_completed";
  static constexpr char RESULT[] = "result";
  static constexpr char ONLINE[] = "online";
  static constexpr char PIANO_CONTINUE[] = "piano_continue";
  static constexpr char UNLOCK_SONG[] = "unlock_song";
  static constexpr char RESULT_NEXT[] = "result_next";
  static constexpr char UNLOCK_THEME[] = "unlock_theme";
  static constexpr char UNLOCK_AVATAR[] = "unlock_avatar";
  static constexpr char UNLOCK_FRAME[] = "unlock_frame";
  static constexpr char UNLOCK_SONG_ALBUM[] = "unlock_song_album";
  static constexpr char REWARDED[] = "rewarded";
  static constexpr char INTER_DEFAULT[] = "default";

  static constexpr float STEP_TIME_WAIT = 0.2f;
  static constexpr char PATH_MREC_FULLSCREEN[] = "Ads/Ads_MRec_FullScreen";

  // Start-up, interstitials and rewarded ads: ads_manager.cpp.

  void InitConsent(bool manualConsentCheck = false);
  // Keeps the record itself, not a copy, so that an edit of the debug editor paces the next ad: it must last as long as
  // the manager uses it, as the record in force does. Null stands for the built-in defaults.
  void SetupConfig(const RemoteConfigDataModel* remoteConfigData);
  bool IsConsentCompleted() const { return m_isConsentCompleted; }
  bool IsConsentShowing() const { return m_isConsentShowing; }
  bool IsInitSDKSuccess() const { return m_isInitSDKSuccess; }
  static bool IsAdsAvailable();
  static bool IsNetworkNotAvailable();

  bool IsInterstitialAdsLoaded() { return CurrentAdsController().IsInterstitialAdsLoaded(); }
  virtual bool IsEnoughTimeShowInterstitial();
  // Under the pacing rules. True when one is being shown; `onAdAction` runs when the next one closes.
  virtual bool ShowInterstitialAds(bool forceShowAds = false, std::string placement = {}, Action onAdAction = {});
  // Without pacing. False when none is loaded; `onClose` belongs to the ad-break overlay.
  bool InterstitialForceShow(Action onClose = {}, std::string placement = {}, bool useBreakAdsScreen = true,
                             float timeDelayShow = 0.2f, float timeCountdownShow = 0, bool isDisplayCountdown = false);

  bool HasVideoRewawrded() { return CurrentAdsController().IsRewardedVideoLoaded(); }
  // One of the two actions runs, in a later frame, unless a later request takes the ad over.
  // It waits a while for an ad to load.
  void ViewRewardedVideo(Action viewAdsSuccess = {}, Action viewAdsFailure = {}, std::string placement = {},
                         bool showAdsNotAvailable = true);
  // Unlocks and starts the song for a rewarded ad.
  void UnlockSong(SongRef songData, std::string placement = UNLOCK_SONG, std::string songPlayType = "ads");

  // The other formats: ads_manager_views.cpp. Heights are screen pixels.

  static bool IsBannerAvailable();
  int GetBannerHeight();
  void ShowBanner();
  void HideBanner() { CurrentAdsController().HideBanner(); }

  void InitializeMRec(const ZBAdViewConfiguration& adViewConfiguration, bool manualRefresh = false);
  void InitializeMRecBottomBanner(bool manualRefresh = false);
  bool IsMRecLoaded() { return CurrentAdsController().IsMRecLoaded(); }
  int GetMRecHeight();
  void ShowMRec();
  void HideMRec() { CurrentAdsController().HideMRec(); }
  void ManualRefreshMRec() { CurrentAdsController().LoadMRec(); }
  void ShowMRecFullScreen(Action onAdsClose = {});

  bool IsBannerCollapsibleAvailable();
  bool IsBannerCollapsibleShowing() { return CurrentAdsController().IsBannerCollapsibleShowing(); }
  void ShowBannerCollapsible();
  void HideBannerCollapsible() { CurrentAdsController().HideBannerCollapsible(); }
  void DestroyBannerCollapsible() { CurrentAdsController().DestroyBannerCollapsible(); }
  void LoadBannerCollapsible() { CurrentAdsController().LoadBannerCollapsible(); }

  bool IsAppOpenAdsLoaded() const { return m_isAppOpenAdsLoaded; }
  void ShowAppOpenAds();

  AdsController& CurrentAdsController();

  // Games finished since the last interstitial; their screens count them.
  int CountGamePlayAds = 0;
  std::string CurrentSongAdsName = "default";

 private:
  struct RewardedRequest {
    Action succeed;
    Action fail;
    bool showAdsNotAvailable;
  };

  const RemoteConfigDataModel& Remote() const;
  bool HasPacingPassed(bool force) const;
  void ShowInterstitialNow();
  Action RewardedResult(Action action);
  void ShowRewarded(const RewardedRequest& request);
  engine::Routine IEWaitRewardedAd(RewardedRequest request);
  void HandleNoRewardedAd(const RewardedRequest& request);

  // ads_manager_tracking.cpp.
  void TrackInterstitials();
  void TrackRewarded();
  void TrackBanners();
  void TrackAppOpen();
  void TrackRevenue();

  AdsController* m_controller = nullptr;
  bool m_isInit = false;
  const RemoteConfigDataModel* m_remoteData = nullptr;
  RemoteConfigDataModel m_builtInRemoteData;
  bool m_isConsentCompleted = false;
  bool m_isConsentShowing = false;
  bool m_isInitSDKSuccess = false;
  bool m_isAppOpenAdsLoaded = false;

  // Game times of the last interstitial's close and of the last rewarded result.
  double m_countTimeInterstitialAds = 0;
  double m_countTimeRewardedAds = 0;
  bool m_wasShowAsdFirstTime = false;
  std::string m_interstitialPlacement;
  Action m_onAdsInterstitialClose;
  std::string m_rewardedPlacement;
  bool m_isWaitingAdsRewardedShow = false;
  bool m_isRewardedLoadFailed = false;
};

}  // namespace sonarra
