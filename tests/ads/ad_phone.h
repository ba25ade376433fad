#pragma once

#include <gmock/gmock.h>

#include "ads/manager/ads_manager.h"
#include "ads/scripted_sdks.h"
#include "support/phone.h"

namespace test {

using Kind = sonarra::sdk::AdNotice::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedSdks {
  ScriptedMediation mediation;
  ScriptedSecondSdk second;
  ScriptedAnalytics analytics;
  ScriptedAttribution attribution;
  ScriptedReview review;
};

// The real managers over scripted SDKs, on a scene with nothing but a popup manager.
class AdPhone : public ScriptedSdks, public Phone {
 public:
  explicit AdPhone(bool online = true);

  static sonarra::AdsManager& Ads() { return sonarra::AdsManager::Instance(); }

  void StartAnalytics();
  // Starts every SDK. The calls that this brings are still to be taken.
  void StartAds(const sonarra::RemoteConfigDataModel& config = {});
  void Configure(const sonarra::RemoteConfigDataModel& config);

  // The mediation SDK reports these, one a frame.
  void Tell(const std::string& unitId, std::initializer_list<Kind> kinds);
  // Its outcome is added to `results`, as "reward" or "none".
  void AskForReward(bool showsNotice = true);
  // How long it takes, to a tenth of a second.
  double SecondsUntil(const std::function<bool()>& condition);

  Lines results;
};

}  // namespace test
