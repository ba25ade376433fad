/*
 * Hands logged events to every attribution bridge in a shared static list. Revenue and plain named
 * events go through one forwarding step, which stores them as closures while the list is empty;
 * the other events loop over the list directly and so reach nobody until it has a bridge. Set-up,
 * either at once or when the ads SDK reports success, creates the AppsFlyer bridge, adds it to the
 * list and starts the routine that replays the stored closures. Attribution results travel the
 * other way, into the game's own analytics.
 */
#include "ads/attribution/zb_mmp_manager.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/attribution/zb_mmp_event.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "engine/data/resources.h"

namespace sonarra {

using Name = ZB_MMPEvent::AppsFlyerEvent;

namespace {

// Gives the SDK time to start.
constexpr float kQueueDelay = 0.5f;

}  // namespace

ZB_MMPManager::ZB_MMPManager() { engine::Resources::Fill("GameSettings/ZB_MMPManager", Fields()); }

// Waiting needs both flags: manual set-up on with the callback flag off still sets up at once.
void ZB_MMPManager::InitSingleton() { m_isManualSetup ? WaitSetupSDK() : OnSetupSDK(); }

void ZB_MMPManager::WaitSetupSDK() {
  if (!m_isWaitCallbackSetup) return OnSetupSDK();
  RegisterListener(*this, ZBEventID::AdsSDKInitSuccess, &ZB_MMPManager::OnSetupSDK);
}

void ZB_MMPManager::OnSetupSDK() {
  auto& bridge = GetNode().AddChild("ZB_AppsFlyer").Add<MMPAppsFlyer>();
  // The bridge is initialised before it joins the list, because from then on WaitLogEvent calls it
  // directly instead of queueing.
  bridge.Initialize(m_appsflyerAppID, m_appsflyerDevKey);
  m_mmpBridge->push_back(&bridge);
  StartRoutine(IEOnLogEventQueue());
}

engine::Routine ZB_MMPManager::IEOnLogEventQueue() {
  co_await engine::Seconds(kQueueDelay);
  // The queue is swapped for an empty one first, since WaitLogEvent may push onto it, which must
  // not happen to the vector being looped over.
  for (Forward& forward : std::exchange(*m_queueEvents, {})) WaitLogEvent(std::move(forward));
}

void ZB_MMPManager::WaitLogEvent(Forward forward) {
  if (m_mmpBridge->empty()) return m_queueEvents->push_back(std::move(forward));
  for (IMMPBridge* bridge : *m_mmpBridge) forward(*bridge);
}

TextPairs ZB_MMPManager::Named(Text songName) { return {Name::NAME, songName}; }

void ZB_MMPManager::LogAdRevenue(ZBAdsMediation adsMediation, Text monetizationNetwork, double eventRevenue,
                                 Text revenueCurrency) {
  // Captures by value copy the strings behind the references, so a queued closure still has them
  // after the caller's own are gone.
  WaitLogEvent([=](IMMPBridge& bridge) {
    bridge.LogAdRevenue(adsMediation, monetizationNetwork, eventRevenue, revenueCurrency);
  });
}

void ZB_MMPManager::LogEvent(Text eventName, const TextPairs& parametersString) {
  if (!eventName.empty()) WaitLogEvent([=](IMMPBridge& bridge) { bridge.LogEvent(eventName, parametersString); });
}

void ZB_MMPManager::LogEventWithLevel(Text eventName, int level) {
  // The level is settled now, not at replay: level 0 for a player at level 7 queues the pair
  // level_name, 7.
  LogEvent(eventName, {LEVEL_NAME, std::to_string(level > 0 ? level : ProfileManager::Instance().Level())});
}

void ZB_MMPManager::LogEventGameOpen(int level) { LogEventWithLevel(Name::ZB_APP_OPEN, level); }

void ZB_MMPManager::LogEventLevelStart(int level, Text levelType, const TextPairs& parametersString) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogEventLevelStart(level, levelType, parametersString);
}

void ZB_MMPManager::LogEventLevelFail(int level, Text levelType, const TextPairs& parametersString) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogEventLevelFail(level, levelType, parametersString);
}

void ZB_MMPManager::LogEventLevelCompleted(int level, Text levelType, const TextPairs& parametersString) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogEventLevelCompleted(level, levelType, parametersString);
}

void ZB_MMPManager::LogEventAdsInterstitialShow(Text level, Text source, Text levelType,
                                                const TextPairs& parametersString) {
  for (IMMPBridge* bridge : *m_mmpBridge)
    bridge->LogEventAdsInterstitialShow(level, source, levelType, parametersString);
}

void ZB_MMPManager::LogEventAdsRewarded(Text level, Text source, Text levelType, const TextPairs& parametersString) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogEventAdsRewardedShow(level, source, levelType, parametersString);
}

void ZB_MMPManager::LogEventUserJourney(Text eventName, int level) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogEventUserJourney(eventName, level);
}

void ZB_MMPManager::LogCustomEvent(Text eventName, int level, const TextPairs& eventValues) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogCustomEvent(eventName, level, eventValues);
}

void ZB_MMPManager::LogFirstTutorial(Text tutorialID, int level, TextPairs eventValues) {
  // Pairs lie flat, name then value, so the two texts are appended together; eventValues is the
  // method's own copy.
  eventValues.insert(eventValues.end(), {Name::ID, tutorialID});
  LogCustomEvent(Name::FIRST_TUTORIAL, level, eventValues);
}

void ZB_MMPManager::LogCurrencyEarn(Text currency, int value, Text source, int level) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogCurrencyEarn(currency, value, source, level);
}

void ZB_MMPManager::LogCurrencySpend(Text currency, int value, Text source, int level) {
  for (IMMPBridge* bridge : *m_mmpBridge) bridge->LogCurrencySpend(currency, value, source, level);
}

void ZB_MMPManager::InitConversionData(Text mediaSource, Text campaign) const {
  if (!m_getConversionData) return;
  const TextPairs pairs{TrackingManager::USER_MEDIA_SOURCE, mediaSource, TrackingManager::USER_CAMPAIGN, campaign};
  // The properties are set before the event goes out with the same pairs.
  TrackingManager::Instance().SetUserProperty(pairs);
  TrackingManager::Instance().LogEvent(TrackingEventName::MMP_ATTRIBUTION, pairs);
}

}  // namespace sonarra
