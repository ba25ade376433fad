/*
 * Declares a singleton whose logging side is static: the log methods, the bridge list and the
 * queue need no instance, so an event may be logged before the manager exists. The instance
 * carries the settings and the set-up, which fills the list that the static side reads.
 */
#pragma once

#include <functional>
#include <vector>

#include "ads/attribution/mmp_bridge.h"
#include "core/events/singleton_mono.h"

namespace sonarra {

// Passes events on to the attribution back ends. Before set-up, revenue and plain events wait, and the rest is dropped.
class ZB_MMPManager : public SingletonMono<ZB_MMPManager> {
 public:
  using Text = const std::string&;

  static constexpr char LEVEL_NAME[] = "level_name";

  // The pair that says which song an event is about.
  static TextPairs Named(Text songName);

  static void LogAdRevenue(ZBAdsMediation adsMediation, Text monetizationNetwork, double eventRevenue,
                           Text revenueCurrency);
  // An empty event name is dropped, neither sent nor queued.
  static void LogEvent(Text eventName, const TextPairs& parametersString = {});
  // A level below 1 stands for the player's own.
  static void LogEventWithLevel(Text eventName, int level);
  // The default of 0 makes the event carry the player's own level.
  static void LogEventGameOpen(int level = 0);
  static void LogEventLevelStart(int level, Text levelType, const TextPairs& parametersString);
  static void LogEventLevelFail(int level, Text levelType, const TextPairs& parametersString);
  static void LogEventLevelCompleted(int level, Text levelType, const TextPairs& parametersString);
  static void LogEventAdsInterstitialShow(Text level, Text source, Text levelType, const TextPairs& parametersString);
  static void LogEventAdsRewarded(Text level, Text source, Text levelType, const TextPairs& parametersString);
  static void LogEventUserJourney(Text eventName, int level);
  static void LogCustomEvent(Text eventName, int level, const TextPairs& eventValues = {});
  // Takes the pairs by value because it appends the tutorial's ID to them.
  static void LogFirstTutorial(Text tutorialID, int level, TextPairs eventValues = {});
  static void LogCurrencyEarn(Text currency, int value, Text source, int level);
  static void LogCurrencySpend(Text currency, int value, Text source, int level);
  void InitConversionData(Text mediaSource, Text campaign) const;

  // From the resource "GameSettings/ZB_MMPManager".
  ZB_MMPManager();
  bool m_isManualSetup = false;
  // Read only when m_isManualSetup is on; set-up then waits for AdsSDKInitSuccess.
  bool m_isWaitCallbackSetup = false;
  // Off, InitConversionData neither sets user properties nor logs the attribution event.
  bool m_getConversionData = false;
  std::string m_appsflyerAppID;
  std::string m_appsflyerDevKey;
  RECORD_FIELDS(m_isManualSetup, m_isWaitCallbackSetup, m_getConversionData, m_appsflyerAppID, m_appsflyerDevKey)

 protected:
  void InitSingleton() override;

 private:
  using Forward = std::function<void(IMMPBridge&)>;

  static void WaitLogEvent(Forward forward);
  void WaitSetupSDK();
  void OnSetupSDK();
  engine::Routine IEOnLogEventQueue();

  // Empty until set-up.
  static inline engine::AppLocal<std::vector<IMMPBridge*>> m_mmpBridge;
  // Closures that came before the first bridge, in the order of the calls; each owns copies of its
  // arguments.
  static inline engine::AppLocal<std::vector<Forward>> m_queueEvents;
};

}  // namespace sonarra
