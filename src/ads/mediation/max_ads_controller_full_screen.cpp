/*
 * Loads and shows interstitial and rewarded ads and turns the SDK's notices into ZBAdsEvent
 * events. A request marks its unit as loading, and the Loaded or LoadFailed notice ends that
 * state; a failure also schedules another try. Interstitials have a main and a backup unit that
 * share one notice handler. A rewarded show keeps its callbacks in m_viewing until SettleReward
 * runs one of them, and that method also asks for the next ad. Both formats raise IsShowingAds on
 * display and lower it shortly after the close.
 */
#include "ads/mediation/max_ads_controller.h"
#include "ads/mediation/zb_ads_event.h"
#include "ads/sdk_callback.h"

namespace sonarra {

using sdk::AdFormat;
using Kind = sdk::AdNotice::Kind;
using Interstitial = ZBAdsEvent::Interstitial;
using Rewarded = ZBAdsEvent::Rewarded;

namespace {

constexpr float kBackupDelay = 1;
// An SDK may report the reward just after the close.
constexpr float kLateRewardWait = 0.1f;
// Keeps the return from this ad from bringing on an app-open ad.
constexpr float kShowingLinger = 0.2f;

}  // namespace

// The exchange marks the unit as loading and tests the old mark in one step, so a second request
// during a load returns false. Callers raise OnAdRequest only on true, which keeps one event per
// load started.
bool MAXAdsController::Request(AdFormat format, Unit& unit) {
  if (std::exchange(unit.isLoading, true)) return false;
  unit.isLoaded = false;
  Sdk().Load(format, unit.id);
  return true;
}

engine::Routine MAXAdsController::IEResetShowingAds() {
  co_await engine::Seconds(kShowingLinger);
  ZBAdsEvent::Instance().IsShowingAds = false;
}

void MAXAdsController::InitializeInterstitialAds() {
  Sdk().Subscribe(AdFormat::Interstitial, SdkCallback(*this, &MAXAdsController::OnInterstitialNotice));
  // With a usable backup the start requests only that unit, after kBackupDelay; otherwise the main
  // unit is requested at once.
  if (!m_allowLoadInterstitialBackup || m_interstitialBackup.id.empty()) return RequestInterstitialAds();
  StartRoutine(IEWaitReload(kBackupDelay, &MAXAdsController::RequestInterstitialBackup));
}

void MAXAdsController::RequestInterstitialAds() {
  if (m_isInitCompleted && Request(AdFormat::Interstitial, m_interstitial)) Interstitial::OnAdRequest();
}

void MAXAdsController::RequestInterstitialBackup() {
  if (!m_interstitialBackup.id.empty() && Request(AdFormat::Interstitial, m_interstitialBackup))
    Interstitial::OnAdRequest();
}

void MAXAdsController::UpdateInterstitialConfig(bool isLoadBackupID) {
  // Acts only on a change: the exchange stores the new value and returns the old one, so repeating
  // the same setting starts no second routine.
  if (std::exchange(m_allowLoadInterstitialBackup, isLoadBackupID) == isLoadBackupID) return;
  if (isLoadBackupID && m_isInitCompleted)
    StartRoutine(IEWaitReload(kBackupDelay, &MAXAdsController::RequestInterstitialBackup));
}

void MAXAdsController::ShowInterstitialAds() {
  // A loaded backup goes first, and the main unit is shown only when there is none.
  if (IsInterstitialAdsLoaded())
    Sdk().Show(AdFormat::Interstitial, (IsBackupLoaded() ? m_interstitialBackup : m_interstitial).id);
}

void MAXAdsController::OnInterstitialNotice(const sdk::AdNotice& notice) {
  // Any unit id other than the main one is taken for the backup.
  const bool isMain = notice.unitId == m_interstitial.id;
  Unit& unit = isMain ? m_interstitial : m_interstitialBackup;
  switch (notice.kind) {
    case Kind::Loaded:
      // Replaces the whole unit, so fields not named here, such as isLoading and countRetry,
      // return to their defaults.
      unit = {.id = unit.id, .isLoaded = true};
      return Interstitial::OnAdRequestSuccess(GetAdInfo(notice));
    case Kind::LoadFailed:
      Interstitial::OnAdRequestFailed(GetAdError(notice));
      // Must be cleared before the retry, because Request refuses a unit that still counts as
      // loading.
      unit.isLoading = false;
      // The count goes up before it is used, so the first failure after a count of 0 asks for
      // GetRetryTime(1). The retry stays with the unit that failed.
      StartRoutine(IEWaitReload(GetRetryTime(++unit.countRetry), isMain
                                                                     ? &MAXAdsController::RequestInterstitialAds
                                                                     : &MAXAdsController::RequestInterstitialBackup));
      return;
    case Kind::Displayed:
      Interstitial::OnAdShow(GetAdInfo(notice));
      ZBAdsEvent::Instance().IsShowingAds = true;
      return;
    case Kind::DisplayFailed:
      unit.isLoaded = false;
      Interstitial::OnAdShowFailed(GetAdError(notice));
      return RequestInterstitialAds();
    case Kind::Hidden:
      unit.isLoaded = false;
      Interstitial::OnAdClosed(GetAdInfo(notice));
      RequestInterstitialAds();
      // IsShowingAds is still true while the OnAdClosed listeners run; it falls only after
      // kShowingLinger.
      StartRoutine(IEResetShowingAds());
      return;
    case Kind::RevenuePaid:
      return Interstitial::OnAdPaid(GetAdImpression(notice));
    default:
      return;
  }
}

void MAXAdsController::InitializeRewardedAds() {
  Sdk().Subscribe(AdFormat::Rewarded, SdkCallback(*this, &MAXAdsController::OnRewardedNotice));
  LoadRewardedAd();
}

void MAXAdsController::LoadRewardedAd() {
  if (m_isInitCompleted && Request(AdFormat::Rewarded, m_rewarded)) Rewarded::OnAdRequest();
}

void MAXAdsController::ShowRewardedVideo(Action showSuccess, Action showFailed) {
  // A running resultWait means that the earlier ad has closed and is only waiting for a late
  // reward. It is settled first, so that its result goes to its own callbacks and not to the new
  // ones.
  if (m_viewing && m_viewing->resultWait.IsRunning()) SettleReward();
  // The ad that is already up goes to the later request. Showing it again would only fail.
  if (m_viewing) {
    // Only the callbacks change. isDisplayed and isCompletedReward stay, so a reward that has
    // already come counts for the new request.
    m_viewing->showSuccess = std::move(showSuccess);
    m_viewing->showFailed = std::move(showFailed);
    return;
  }
  m_viewing = {std::move(showSuccess), std::move(showFailed)};
  Sdk().Show(AdFormat::Rewarded, m_rewarded.id);
}

void MAXAdsController::OnRewardedNotice(const sdk::AdNotice& notice) {
  switch (notice.kind) {
    case Kind::Loaded:
      m_rewarded = {.id = m_rewarded.id, .isLoaded = true};
      return Rewarded::OnAdRequestSuccess(GetAdInfo(notice));
    case Kind::LoadFailed:
      Rewarded::OnAdRequestFailed(GetAdError(notice));
      m_rewarded.isLoading = false;
      StartRoutine(IEWaitReload(GetRetryTime(++m_rewarded.countRetry), &MAXAdsController::LoadRewardedAd));
      return;
    case Kind::Displayed:
      if (m_viewing) m_viewing->isDisplayed = true;
      Rewarded::OnAdShow(GetAdInfo(notice));
      ZBAdsEvent::Instance().IsShowingAds = true;
      return;
    case Kind::DisplayFailed:
      m_rewarded.isLoaded = false;
      Rewarded::OnAdShowFailed(GetAdError(notice));
      // Without a reward this runs showFailed, and it also requests the next ad.
      return SettleReward();
    case Kind::Hidden:
      m_rewarded.isLoaded = false;
      // The result isn't decided at the close. HandleRewardedAd settles after kLateRewardWait, and
      // the stored handle lets a reward or a new show settle sooner.
      if (m_viewing) m_viewing->resultWait = StartRoutine(HandleRewardedAd());
      Rewarded::OnAdClosed(GetAdInfo(notice));
      StartRoutine(IEResetShowingAds());
      return;
    case Kind::RewardReceived:
      // One that comes before this ad is on screen belongs to an earlier ad.
      if (!m_viewing || !m_viewing->isDisplayed) return;
      m_viewing->isCompletedReward = true;
      // Before the close the reward is only noted and the player gets it after Hidden. After the
      // close there is nothing left to wait for.
      if (m_viewing->resultWait.IsRunning()) SettleReward();
      return;
    case Kind::RevenuePaid:
      return Rewarded::OnAdPaid(GetAdImpression(notice));
    default:
      return;
  }
}

engine::Routine MAXAdsController::HandleRewardedAd() {
  co_await engine::RealSeconds(kLateRewardWait);
  SettleReward();
}

void MAXAdsController::SettleReward() {
  // m_viewing is emptied before the callback runs, so the callback may itself call
  // ShowRewardedVideo and start a new viewing. A second call finds nothing here and goes straight
  // to the load.
  if (std::optional<Viewing> viewing = std::exchange(m_viewing, std::nullopt)) {
    // Keeps a wait that was cut short from later settling the next viewing.
    viewing->resultWait.Stop();
    if (const Action& result = viewing->isCompletedReward ? viewing->showSuccess : viewing->showFailed) result();
  }
  LoadRewardedAd();
}

}  // namespace sonarra
