/*
 * Declares the interface through which events reach an attribution service, and its implementation
 * for AppsFlyer. Each call carries all the data of its event and the bridge has no fields of its
 * own, so the order of events doesn't matter to it; only Initialize has to come first, since it
 * starts the SDK. Lists of pairs alternate name and value, and are added after the values that the
 * event already has.
 */
#pragma once

#include <string>

#include "ads/analytics/text_pairs.h"
#include "ads/mediation/ad_records.h"
#include "engine/scene/component.h"

namespace sonarra {

// One attribution back end.
class IMMPBridge {
 public:
  using Text = const std::string&;

  // An implementation may ignore appID, as MMPAppsFlyer does.
  virtual void Initialize(Text appID, Text devKey) = 0;
  virtual void LogEvent(Text eventName, const TextPairs& parametersString) = 0;
  virtual void LogAdRevenue(ZBAdsMediation adsMediation, Text monetizationNetwork, double eventRevenue,
                            Text revenueCurrency) = 0;
  // The level is a number here but text in the ad calls below, so a caller of those formats it
  // itself.
  virtual void LogEventLevelStart(int levelName, Text levelType, const TextPairs& parametersString) = 0;
  virtual void LogEventLevelFail(int levelName, Text levelType, const TextPairs& parametersString) = 0;
  virtual void LogEventLevelCompleted(int levelName, Text levelType, const TextPairs& parametersString) = 0;
  // Takes no extra pairs, unlike the level events: the name and the level are all there is to
  // send.
  virtual void LogEventUserJourney(Text eventName, int level) = 0;
  virtual void LogCustomEvent(Text eventName, int level, const TextPairs& eventValues) = 0;
  virtual void LogEventAdsInterstitialShow(Text level, Text placement, Text levelType,
                                           const TextPairs& parametersString) = 0;
  virtual void LogEventAdsRewardedShow(Text level, Text placement, Text levelType,
                                       const TextPairs& parametersString) = 0;
  virtual void LogCurrencyEarn(Text currency, int value, Text placement, int level) = 0;
  virtual void LogCurrencySpend(Text currency, int value, Text source, int level) = 0;
  virtual void LogEventTutorialComplete(Text tutorialID) = 0;
  virtual void LogEventLevelAchieved(Text level, Text score) = 0;

 protected:
  // Protected and not virtual, so a bridge can't be deleted through this interface, only as its
  // concrete type.
  ~IMMPBridge() = default;
};

// Puts the game's events into the attribution SDK's own names.
class MMPAppsFlyer : public engine::Component, public IMMPBridge {
 public:
  // Static, as the number depends on the mediation alone. LogAdRevenue hands it to the SDK.
  static int CurrentMediationNetwork(ZBAdsMediation mediation);

  void Initialize(Text appID, Text devKey) override;
  void LogEvent(Text eventName, const TextPairs& parametersString) override;
  void LogAdRevenue(ZBAdsMediation adsMediation, Text monetizationNetwork, double eventRevenue,
                    Text revenueCurrency) override;
  void LogEventLevelStart(int levelName, Text levelType, const TextPairs& parametersString) override;
  void LogEventLevelFail(int levelName, Text levelType, const TextPairs& parametersString) override;
  void LogEventLevelCompleted(int levelName, Text levelType, const TextPairs& parametersString) override;
  void LogEventUserJourney(Text eventName, int level) override;
  void LogCustomEvent(Text eventName, int level, const TextPairs& eventValues) override;
  void LogEventAdsInterstitialShow(Text level, Text placement, Text levelType,
                                   const TextPairs& parametersString) override;
  void LogEventAdsRewardedShow(Text level, Text placement, Text levelType, const TextPairs& parametersString) override;
  void LogCurrencyEarn(Text currency, int value, Text placement, int level) override;
  void LogCurrencySpend(Text currency, int value, Text source, int level) override;
  void LogEventTutorialComplete(Text tutorialID) override;
  void LogEventLevelAchieved(Text level, Text score) override;

 private:
  // Reached through the callback that Initialize registers. The text is expected to be a JSON
  // object with media_source and campaign.
  void OnConversionData(Text conversionData);
};

}  // namespace sonarra
