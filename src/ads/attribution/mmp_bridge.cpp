/*
 * Translates the game's level, ad, currency and journey events into named text values and hands
 * them to the installed attribution SDK. An event method picks the event name and its fixed
 * values, helpers lay these out for each kind of event, and Send adds the caller's own pairs and
 * passes the lot on. Numbers become text on the way, except in the ad revenue call, which goes to
 * the SDK directly. In the other direction, the SDK's conversion data is parsed and passed to
 * ZB_MMPManager.
 */
#include "ads/attribution/mmp_bridge.h"

#include "ads/attribution/zb_mmp_event.h"
#include "ads/attribution/zb_mmp_manager.h"
#include "ads/sdk/analytics_sdks.h"
#include "ads/sdk_callback.h"

namespace sonarra {
namespace {

using Name = ZB_MMPEvent::AppsFlyerEvent;
using Text = IMMPBridge::Text;

sdk::AttributionSdk& Sdk() { return **sdk::AttributionSdk::Installed; }

// Takes the values by value because the caller's pairs are appended to them. The fixed values come
// first, and a name that occurs in both lists is passed on twice.
void Send(Text event, sdk::AttributionSdk::Values values, const TextPairs& more = {}) {
  AppendPairs(values, more);
  Sdk().SendEvent(event, values);
}

void SendLevel(Text event, int levelName, Text levelType, const TextPairs& more) {
  Send(event, {{Name::LEVEL, std::to_string(levelName)}, {Name::TYPE, levelType}}, more);
}

void SendAd(Text event, Text level, Text placement, Text levelType, const TextPairs& more) {
  Send(event, {{Name::LEVEL, level}, {Name::PLACEMENT, placement}, {Name::TYPE, levelType}}, more);
}

void SendCurrency(Text event, Text currency, int value, Text placement, int level) {
  Send(event, {{Name::CURRENCY, currency},
               {Name::LEVEL, std::to_string(level)},
               {Name::VALUE, std::to_string(value)},
               {Name::PLACEMENT, placement}});
}

}  // namespace

int MMPAppsFlyer::CurrentMediationNetwork(ZBAdsMediation mediation) {
  // A mediation other than these two is reported as 3.
  return mediation == ZBAdsMediation::Admob ? 1 : mediation == ZBAdsMediation::LevelPlay ? 2 : 3;
}

void MMPAppsFlyer::Initialize(Text /*appID*/, Text devKey) {
  // The handler is handed over before Start, so conversion data that arrives after the start finds
  // it in place. The app ID isn't used here.
  Sdk().Initialize(devKey, "", SdkCallback(*this, &MMPAppsFlyer::OnConversionData));
  Sdk().SetDebugOutput(false);
  Sdk().Start();
}

void MMPAppsFlyer::OnConversionData(Text conversionData) {
  const auto data = engine::Json::Parse(conversionData);
  // Text that can't be parsed is dropped, and ZB_MMPManager hears nothing. A null member, by
  // contrast, is passed on as empty text.
  if (!data) return;
  const auto member = [&](const char* key) { return (*data)[key].IsNull() ? "" : (*data)[key].AsText(); };
  ZB_MMPManager::Instance().InitConversionData(member("media_source"), member("campaign"));
}

void MMPAppsFlyer::LogEvent(Text eventName, const TextPairs& parametersString) {
  Send(eventName, {}, parametersString);
}

void MMPAppsFlyer::LogAdRevenue(ZBAdsMediation adsMediation, Text monetizationNetwork, double eventRevenue,
                                Text revenueCurrency) {
  Sdk().LogAdRevenue(monetizationNetwork, CurrentMediationNetwork(adsMediation), revenueCurrency, eventRevenue);
}

void MMPAppsFlyer::LogEventLevelStart(int levelName, Text levelType, const TextPairs& parametersString) {
  SendLevel(Name::LEVEL_START, levelName, levelType, parametersString);
}

void MMPAppsFlyer::LogEventLevelFail(int levelName, Text levelType, const TextPairs& parametersString) {
  SendLevel(Name::LEVEL_FAIL, levelName, levelType, parametersString);
}

void MMPAppsFlyer::LogEventLevelCompleted(int levelName, Text levelType, const TextPairs& parametersString) {
  SendLevel(Name::LEVEL_COMPLETED, levelName, levelType, parametersString);
}

void MMPAppsFlyer::LogEventUserJourney(Text eventName, int level) {
  // One event name covers the whole journey; the name of the step travels as the value of af_id.
  Send(Name::USER_JOURNEY, {{Name::LEVEL, std::to_string(level)}, {Name::ID, eventName}});
}

void MMPAppsFlyer::LogCustomEvent(Text eventName, int level, const TextPairs& eventValues) {
  Send(Name::CUSTOM_EVENT, {{Name::NAME, eventName}, {Name::LEVEL, std::to_string(level)}}, eventValues);
}

void MMPAppsFlyer::LogEventAdsInterstitialShow(Text level, Text placement, Text levelType,
                                               const TextPairs& parametersString) {
  SendAd(Name::ADS_INTERS_SHOW, level, placement, levelType, parametersString);
}

void MMPAppsFlyer::LogEventAdsRewardedShow(Text level, Text placement, Text levelType,
                                           const TextPairs& parametersString) {
  SendAd(Name::ADS_REWARDED_SHOW, level, placement, levelType, parametersString);
}

void MMPAppsFlyer::LogCurrencyEarn(Text currency, int value, Text placement, int level) {
  SendCurrency(Name::CURRENCY_EARN, currency, value, placement, level);
}

void MMPAppsFlyer::LogCurrencySpend(Text currency, int value, Text source, int level) {
  // The source of a spend goes under the same key as the placement of an earning.
  SendCurrency(Name::CURRENCY_SPEND, currency, value, source, level);
}

void MMPAppsFlyer::LogEventTutorialComplete(Text tutorialID) {
  // The list alternates name and value. A forgotten value would shift the names after it and lose
  // the last entry.
  LogEvent("af_tutorial_completion", {"af_success", "true", Name::TUTORIAL_ID, tutorialID});
}

void MMPAppsFlyer::LogEventLevelAchieved(Text level, Text score) {
  LogEvent("af_level_achieved", {Name::LEVEL, level, "af_score", score});
}

}  // namespace sonarra
