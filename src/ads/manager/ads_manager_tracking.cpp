/*
 * Turns ad events into analytics and attribution records. The Track methods connect handlers in
 * the name of AdsManager, and the small factories above them build those handlers that need no
 * manager state. Placement, level and song are read when an event fires, not when it is connected,
 * so the placement fields must already describe the ad by then. Some handlers also change the
 * manager: an interstitial's close runs the pending callback, a failed rewarded request can mark a
 * waiting show as failed, and app-open requests maintain the loaded flag.
 */
#include "ads/analytics/tracking_manager.h"
#include "ads/attribution/zb_mmp_manager.h"
#include "ads/manager/ads_manager.h"
#include "ads/mediation/zb_ads_event.h"
#include "core/popups/loading_screen_manager.h"
#include "engine/frame_time.h"

namespace sonarra {
namespace {

using Event = TrackingEventName;
using Parameter = TrackingEventParameterName;

TrackingManager& Tracking() { return TrackingManager::Instance(); }

// The handler keeps the pointer and not a copy of the text, so pass a name that outlives the
// connection, never the buffer of a temporary string. The same holds for the factories below.
auto Logs(const char* event) {
  return [event] { Tracking().LogEvent(event); };
}

// Takes the accumulating call where Logs takes the plain one, so swapping the two changes how an
// event is reported.
auto Counts(const char* event) {
  return [event] { Tracking().LogEventAccumulated(event); };
}

auto CountsReason(const char* event) {
  return [event](const ZBAdError& error) { Tracking().LogEventAccumulated(event, {Parameter::REASON, error.Message}); };
}

// The reason includes the ad's ID here, where CountsReason gives the message alone. For unit "u1"
// and message "no fill" it is "ID: u1", a line break, then " Error by: no fill".
auto CountsError(const char* event) {
  return [event](const ZBAdError& error) {
    Tracking().LogEventAccumulated(event, {Parameter::REASON, error.ToString()});
  };
}

auto LogsRevenue(const char* event) {
  return [event](const ZBAdImpressionData& paid) { Tracking().LogEvent(event, Parameter::REVENUE, paid.Revenue); };
}

}  // namespace

void AdsManager::TrackInterstitials() {
  using Ad = ZBAdsEvent::Interstitial;
  Ad::OnAdRequestEvent->Connect(*this, Counts(Event::ADS_INTERSTITIAL_REQUEST));
  Ad::OnAdRequestFailedEvent->Connect(*this, CountsReason(Event::ADS_INTERSTITIAL_REQUEST_FAILED));
  Ad::OnAdRequestSuccessEvent->Connect(*this, Counts(Event::ADS_INTERSTITIAL_REQUEST_SUCCESS));
  Ad::OnAdShowFailedEvent->Connect(*this, CountsReason(Event::ADS_INTERSTITIAL_SHOW_FAILED));
  Ad::OnAdClickedEvent->Connect(*this, Counts(Event::ADS_INTERSTITIAL_CLICK));
  Ad::OnAdShowEvent->Connect(*this, [this] {
    Tracking().LogEvent(
        Event::ADS_INTERSTITIAL_SHOW,
        TextPairs{Parameter::LEVEL, Tracking().LevelNameTracking(), Parameter::PLACEMENT, m_interstitialPlacement,
                  Parameter::LEVEL_TYPE, Tracking().LevelType, Parameter::SONG_NAME, CurrentSongAdsName});
  });
  Ad::OnAdClosedEvent->Connect(*this, [this] {
    // The time is taken at the close and not at the show, so the ad's own duration lies before it.
    m_countTimeInterstitialAds = engine::Time::Now();
    Tracking().LogEventAccumulated(Event::ADS_INTERSTITIAL_CLOSED, {Parameter::PLACEMENT, m_interstitialPlacement});
    // The member is emptied before the call, so a callback runs for one close only, and one that
    // stores a new callback for the next ad does not have it wiped afterwards. With none stored,
    // the close is just logged.
    if (const Action onClose = std::exchange(m_onAdsInterstitialClose, {})) onClose();
  });
  Ad::OnAdPaidEvent->Connect(*this, LogsRevenue(Event::ADS_INTERSTITIAL_PAID));
  // A second handler on the same event: the one above sends the revenue to analytics, this one
  // sends the context to attribution. It hangs on the payment, so a show that brings no paid event
  // is not reported from here.
  Ad::OnAdPaidEvent->Connect(*this, [this] {
    ZB_MMPManager::Instance().LogEventAdsInterstitialShow(Tracking().LevelNameTracking(), m_interstitialPlacement,
                                                          Tracking().LevelType,
                                                          ZB_MMPManager::Named(CurrentSongAdsName));
  });
}

void AdsManager::TrackRewarded() {
  using Ad = ZBAdsEvent::Rewarded;
  Ad::OnAdRequestEvent->Connect(*this, Logs(Event::ADS_REWARDED_REQUEST));
  Ad::OnAdRequestSuccessEvent->Connect(*this, Logs(Event::ADS_REWARDED_REQUEST_SUCCESS));
  Ad::OnAdRequestFailedEvent->Connect(*this, [this](const ZBAdError& error) {
    Tracking().LogEvent(Event::ADS_REWARDED_REQUEST_FAILED, Parameter::REASON, error.Message);
    // A failure is of interest only while a show is waiting for the ad. A load that fails in the
    // background leaves the flag alone.
    if (m_isWaitingAdsRewardedShow) m_isRewardedLoadFailed = true;
  });
  Ad::OnAdShowEvent->Connect(*this, [this] {
    Tracking().LogEvent(
        Event::ADS_REWARDED_SHOW,
        TextPairs{Parameter::PLACEMENT, m_rewardedPlacement, Parameter::LEVEL, Tracking().LevelNameTracking(),
                  Parameter::LEVEL_TYPE, Tracking().LevelType, Parameter::SONG_NAME, CurrentSongAdsName});
  });
  // Written out instead of using a factory, because the placement comes from the manager and the
  // factories capture only the event name.
  Ad::OnAdShowFailedEvent->Connect(*this, [this](const ZBAdError& error) {
    Tracking().LogEvent(Event::ADS_REWARDED_SHOW_FAILED,
                        TextPairs{Parameter::PLACEMENT, m_rewardedPlacement, Parameter::REASON, error.Message});
  });
  Ad::OnAdClosedEvent->Connect(*this, [this] {
    // The loading screen goes away on every rewarded close, whether or not a reward was earned.
    LoadingScreenManager::Instance().Close();
    Tracking().LogEvent(Event::ADS_REWARDED_CLOSED, Parameter::PLACEMENT, m_rewardedPlacement);
  });
  Ad::OnAdPaidEvent->Connect(*this, LogsRevenue(Event::ADS_REWARDED_PAID));
  Ad::OnAdPaidEvent->Connect(*this, [this] {
    ZB_MMPManager::Instance().LogEventAdsRewarded(Tracking().LevelNameTracking(), m_rewardedPlacement,
                                                  Tracking().LevelType, ZB_MMPManager::Named(CurrentSongAdsName));
  });
}

void AdsManager::TrackBanners() {
  ZBAdsEvent::Banner::OnAdClickedEvent->Connect(*this, Logs(Event::ADS_BANNER_CLICK));
  ZBAdsEvent::Banner::OnAdPaidEvent->Connect(*this, LogsRevenue(Event::ADS_BANNER_PAID));
}

void AdsManager::TrackAppOpen() {
  using Ad = ZBAdsEvent::AppOpen;
  // The flag falls as soon as a new request starts and rises only on success, so during a reload
  // it reads false. Showing or closing an ad does not touch it here.
  Ad::OnAdRequestEvent->Connect(*this, [this] { m_isAppOpenAdsLoaded = false; });
  Ad::OnAdRequestFailedEvent->Connect(*this, [this] { m_isAppOpenAdsLoaded = false; });
  Ad::OnAdRequestSuccessEvent->Connect(*this, [this] { m_isAppOpenAdsLoaded = true; });
  Ad::OnAdRequestEvent->Connect(*this, Counts(Event::ADS_APPOPEN_REQUEST));
  Ad::OnAdRequestFailedEvent->Connect(*this, CountsError(Event::ADS_APPOPEN_REQUEST_FAILED));
  Ad::OnAdRequestSuccessEvent->Connect(*this, Counts(Event::ADS_APPOPEN_REQUEST_SUCCESS));
  Ad::OnAdShowEvent->Connect(*this, Counts(Event::ADS_APPOPEN_SHOW));
  Ad::OnAdShowFailedEvent->Connect(*this, CountsError(Event::ADS_APPOPEN_SHOW_FAILED));
  Ad::OnAdClosedEvent->Connect(*this, Counts(Event::ADS_APPOPEN_CLOSED));
  Ad::OnAdPaidEvent->Connect(*this, LogsRevenue(Event::ADS_APPOPEN_PAID));
}

// Listens to the paid event of ZBAdsEvent itself, not to that of one format, so the format travels
// as data. The handlers per format log the bare revenue, while this one adds network, unit and
// currency. Analytics gets the mediation as text through NameOf, attribution gets the enum value.
void AdsManager::TrackRevenue() {
  ZBAdsEvent::OnAdPaidEvent->Connect(*this, [](const ZBAdImpressionData& paid) {
    Tracking().LogAdImpression(NameOf(paid.Mediation), paid.NetworkName, paid.UnitName, paid.Format, paid.Revenue,
                               paid.Currency);
    ZB_MMPManager::LogAdRevenue(paid.Mediation, paid.NetworkName, paid.Revenue, paid.Currency);
  });
}

}  // namespace sonarra
