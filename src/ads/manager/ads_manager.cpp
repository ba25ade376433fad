/*
 * Decides when an ad may be shown and what the player gets for it, and leaves loading and display
 * to one controller. Configuration comes first: it readies the controller and starts the tracking.
 * Interstitials pass through pacing rules built on the times of earlier ads and the number of
 * finished games; the force-show path goes round them. A rewarded request wraps both outcomes so
 * that they run later through the main-thread dispatcher, then shows a loaded ad, waits for one,
 * or falls back to a free reward or a failure.
 */
#include "ads/manager/ads_manager.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/mediation/max_ads_controller.h"
#include "ads/mediation/zb_ads_event.h"
#include "core/catalogue/game_manager.h"
#include "core/config/script_localization.h"
#include "core/config/zb_game_config.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/events/event_dispatcher.h"
#include "core/events/main_thread_dispatcher.h"
#include "core/popups/loading_screen_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/device.h"
#include "engine/frame_time.h"
#include "engine/tween/tween.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using engine::Prefs;
using engine::Time;

namespace {

constexpr auto& kFirstLaunchKey = ZBPlayerPrefsDefine::FIRST_TIME_JOINGAME_SHOW_ADS;

std::string OrElse(std::string text, const char* fallback) { return text.empty() ? fallback : text; }

}  // namespace

AdsController& AdsManager::CurrentAdsController() {
  // Created on first use, so consent can run before SetupConfig.
  if (!m_controller) m_controller = &GetNode().Add<MAXAdsController>();
  return *m_controller;
}

void AdsManager::InitConsent(bool manualConsentCheck) {
  CurrentAdsController().InitializeConsent([this] { m_isConsentCompleted = true; },
                                           [this] { m_isConsentShowing = true; }, manualConsentCheck);
}

void AdsManager::SetupConfig(const RemoteConfigDataModel* remoteConfigData) {
  if (!remoteConfigData) m_builtInRemoteData = {};
  m_remoteData = remoteConfigData ? remoteConfigData : &m_builtInRemoteData;
  const RemoteConfigDataModel& remote = *m_remoteData;
  // The first call sets up the controller and connects the listeners; later ones return here, so
  // nothing is connected twice, and a changed InterstitialLoadBackup is not passed on.
  if (std::exchange(m_isInit, true)) {
    return CurrentAdsController().UpdateSetting(remote.BannerPosition, remote.AppOpenEnable, remote.UseBannerAdmob);
  }
  CurrentAdsController().SetupSetting(ZBAdsSettings::Instance(), remote.BannerPosition, remote.AppOpenEnable,
                                      remote.InterstitialLoadBackup, remote.UseBannerAdmob);
  ZBAdsEvent::OnSDKInitializeSuccessEvent->Connect(*this, [this] {
    m_isInitSDKSuccess = true;
    PostEvent(ZBEventID::AdsSDKInitSuccess);
  });
  TrackInterstitials();
  TrackRewarded();
  TrackBanners();
  TrackAppOpen();
  TrackRevenue();
}

const RemoteConfigDataModel& AdsManager::Remote() const {
  return m_remoteData ? *m_remoteData : GameManager::Instance().RemoteConfigData();
}

bool AdsManager::IsAdsAvailable() { return !ZBGameConfig::Instance().IsSkipAds(); }

bool AdsManager::IsNetworkNotAvailable() { return !engine::GetDevice().IsReachable(); }

bool AdsManager::HasPacingPassed(bool force) const {
  const double sinceInterstitial = Time::Now() - m_countTimeInterstitialAds;
  // The first paced interstitial has a wait of its own, which neither force nor the game count
  // shortens.
  if (!m_wasShowAsdFirstTime) return sinceInterstitial >= Remote().InterstitialFirstTimeShow;
  if (force || CountGamePlayAds >= Remote().InterstitialMaxTimePlay) return true;
  // Both waits must be over: with InterstitialTimeShow 30 and RewardedTimeShow 20, an interstitial
  // closed at 100 and a reward at 115 hold the next one back until 135.
  return sinceInterstitial >= Remote().InterstitialTimeShow &&
         Time::Now() - m_countTimeRewardedAds >= Remote().RewardedTimeShow;
}

bool AdsManager::IsEnoughTimeShowInterstitial() {
  if (!IsAdsAvailable()) return false;
  if (Prefs::GetInt(kFirstLaunchKey) != 0 || Remote().IsFirstUserShowInterstitial) return HasPacingPassed(false);
  // The first check of a new player is used up here, so this query writes to the preferences and
  // the same call may answer true next time.
  Prefs::SetInt(kFirstLaunchKey, 1);
  return false;
}

bool AdsManager::ShowInterstitialAds(bool forceShowAds, std::string placement, Action onAdAction) {
  // Stored before any check, so a refused call also replaces the earlier action and placement.
  m_onAdsInterstitialClose = std::move(onAdAction);
  m_interstitialPlacement = std::move(placement);
  if (!IsAdsAvailable()) return false;
  if (Prefs::GetInt(kFirstLaunchKey) == 0) {
    Prefs::SetInt(kFirstLaunchKey, 1);
    if (!Remote().IsFirstUserShowInterstitial) return false;
  }
  if (!HasPacingPassed(forceShowAds)) return false;
  // Asked after pacing, so that only an ad that was due is logged as not ready.
  if (!IsInterstitialAdsLoaded()) {
    TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_INTERSTITIAL_SHOW_NOT_READY);
    return false;
  }
  m_wasShowAsdFirstTime = true;
  ShowInterstitialNow();
  return true;
}

bool AdsManager::InterstitialForceShow(Action onClose, std::string placement, bool useBreakAdsScreen,
                                       float timeDelayShow, float timeCountdownShow, bool isDisplayCountdown) {
  if (!IsInterstitialAdsLoaded()) return false;
  const auto show = [this, placement = OrElse(std::move(placement), INTER_DEFAULT)] {
    m_interstitialPlacement = placement;
    ShowInterstitialNow();
  };
  if (!useBreakAdsScreen) {
    show();
    return true;
  }
  LoadingScreenManager::Instance().Show(LoadingScreenType::BreakAds, std::move(onClose), timeCountdownShow,
                                        isDisplayCountdown);
  // A delay of 0.2 and a countdown of 3 show the ad after 3.2 seconds.
  tween::DelayedCall(*this, timeDelayShow + timeCountdownShow, show).Unscaled();
  return true;
}

void AdsManager::ShowInterstitialNow() {
  SoundManager::Instance().IOSPauseMusicBackground();
  CurrentAdsController().ShowInterstitialAds();
  CountGamePlayAds = 0;
}

AdsManager::Action AdsManager::RewardedResult(Action action) {
  // The wrapper is never empty, even around an empty action, so HandleNoRewardedAd can tell it
  // from a withheld success.
  return [this, action = std::move(action)] {
    MainThreadDispatcher::Instance().Enqueue([this, action] {
      // Closed before the action runs, since closing afterwards could shut a loading screen that
      // the action opened.
      LoadingScreenManager::Instance().Close();
      if (action) action();
      m_countTimeRewardedAds = Time::Now();
    });
  };
}

void AdsManager::ViewRewardedVideo(Action viewAdsSuccess, Action viewAdsFailure, std::string placement,
                                   bool showAdsNotAvailable) {
  m_rewardedPlacement = std::move(placement);
  const RewardedRequest request{RewardedResult(std::move(viewAdsSuccess)), RewardedResult(std::move(viewAdsFailure)),
                                showAdsNotAvailable};
  // With ads switched off, the player gets the reward without one.
  if (!IsAdsAvailable()) return request.succeed();
  // Offline, the reward is never given away.
  if (!HasVideoRewawrded() && IsNetworkNotAvailable())
    return HandleNoRewardedAd({{}, request.fail, showAdsNotAvailable});

  m_isWaitingAdsRewardedShow = true;
  LoadingScreenManager::Instance().Show(LoadingScreenType::Default);
  if (HasVideoRewawrded()) return ShowRewarded(request);
  StartRoutine(IEWaitRewardedAd(request));
}

void AdsManager::ShowRewarded(const RewardedRequest& request) {
  SoundManager::Instance().IOSPauseMusicBackground();
  CurrentAdsController().ShowRewardedVideo(request.succeed, request.fail);
  TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_READY);
}

// Takes the request by value, since the routine goes on after the caller has returned.
engine::Routine AdsManager::IEWaitRewardedAd(RewardedRequest request) {
  PostEvent(ZBEventID::AdsStartWaitToShow);
  const float maxWait = Remote().RewardedAdsTimeWaitLoad;
  const bool keepWaiting = Remote().RewardedAdsKeepLoading;
  for (float waited = STEP_TIME_WAIT;; waited += STEP_TIME_WAIT) {
    co_await engine::RealSeconds(STEP_TIME_WAIT);
    // Tested before the limit, so an ad that loads during the last step is still shown.
    if (HasVideoRewawrded()) {
      ShowRewarded(request);
      break;
    }
    // RewardedAdsKeepLoading lifts the time limit only; a failed load still ends the wait. With a
    // limit of 0.5, the steps 0.2 and 0.4 go on and 0.6 gives up.
    if (std::exchange(m_isRewardedLoadFailed, false) || (!keepWaiting && waited > maxWait)) {
      HandleNoRewardedAd(request);
      LoadingScreenManager::Instance().Close();
      break;
    }
  }
  PostEvent(ZBEventID::AdsWaitCompleted);
}

void AdsManager::HandleNoRewardedAd(const RewardedRequest& request) {
  // An empty succeed marks the offline case, in which RewardedCanSkip must not grant the reward.
  if (request.succeed && Remote().RewardedCanSkip) {
    // The interstitial follows the pacing rules, so the reward may come without any ad.
    if (IsInterstitialAdsLoaded()) ShowInterstitialAds(false, REWARDED, {});
    return request.succeed();
  }
  request.fail();
  TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_NOT_READY);
  UIPopUpManager* popUps = UIPopUpManager::Instance();
  if (!request.showAdsNotAvailable || !popUps) return;
  popUps->CreateNotificationPopUp(OrElse(ScriptLocalization::FAILED(), "Failed"),
                                  IsNetworkNotAvailable()
                                      ? "No network available, please connect to the network and try again!"
                                      : OrElse(ScriptLocalization::NO_ADS_AVAILABLE(), "No ads available"));
}

void AdsManager::UnlockSong(SongRef songData, std::string placement, std::string songPlayType) {
  CurrentSongAdsName = songData->SongNameDownload;
  const auto unlock = [songData, songPlayType] {
    TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_UNLOCK_SONG);
    ProfileManager::Instance().UnlockSongPremium(songData);
    GameManager::Instance().PlaySongWithMode(songData, songPlayType);
  };
  // No failure action is given: the notification is what tells the player.
  ViewRewardedVideo(unlock, {}, std::move(placement), true);
}

}  // namespace sonarra
