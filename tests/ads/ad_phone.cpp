/*
 * Sets up a simulated phone whose ad, analytics, attribution and review SDKs are scripted objects,
 * and gives tests short ways to drive them. The constructor passes Phone a setup that installs
 * those objects; StartAnalytics and StartAds then give the SDKs' answers in place of real ones and
 * let time pass. The scripted SDKs are members of a base of AdPhone, so a test can also steer them
 * directly.
 */
#include "ads/ad_phone.h"

#include <cmath>

#include "ads/analytics/firebase_manager.h"
#include "ads/attribution/zb_mmp_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "engine/frame_time.h"

namespace test {

using namespace sonarra;

namespace {

template <class Sdk>
void Lend(Sdk& sdk) {
  // The deleter does nothing because the SDK belongs to the AdPhone; the shared pointer must not
  // be used after that is gone.
  Sdk::Installed = std::shared_ptr<Sdk>(&sdk, [](Sdk*) {});
}

PhoneSetup Over(ScriptedSdks& sdks, bool online) {
  PhoneSetup setup;
  setup.online = online;
  setup.editGame = [](engine::Game& game) {
    game.scenes[0] = {"Popups", [](engine::Node& scene) { UIPopUpManager::AddTo(scene); }};
  };
  setup.install = [&sdks] {
    Lend<sdk::MediationSdk>(sdks.mediation);
    Lend<sdk::SecondAdSdk>(sdks.second);
    Lend<sdk::AnalyticsSdk>(sdks.analytics);
    Lend<sdk::AttributionSdk>(sdks.attribution);
    Lend<sdk::ReviewSdk>(sdks.review);
  };
  return setup;
}

}  // namespace

// ScriptedSdks is the first base, so the SDKs exist by the time Phone is constructed with a setup
// that refers to them.
AdPhone::AdPhone(bool online) : Phone(Over(*this, online)) {}

void AdPhone::StartAnalytics() {
  FirebaseManager::Instance().Initialize();
  // Answers the check begun by Initialize, so it has to come second.
  analytics.finishCheck(true);
  Wait(0.05);
}

void AdPhone::StartAds(const RemoteConfigDataModel& config) {
  Ads().InitConsent();
  Configure(config);
  StartAnalytics();
  ZB_MMPManager::Instance();
  // Long enough for attribution to be set up: its own test sees no revenue sent after 0.4 seconds
  // and all of it after 0.6.
  Wait(0.6);
  mediation.finishStart(true);
  Step();
}

void AdPhone::Configure(const RemoteConfigDataModel& config) {
  GameManager::Instance().UpdateNewRemoteconfig(config, false);
}

void AdPhone::Tell(const std::string& unitId, std::initializer_list<Kind> kinds) {
  for (const Kind kind : kinds) {
    mediation.Tell(unitId, kind);
    Step();
  }
}

void AdPhone::AskForReward(bool showsNotice) {
  Ads().ViewRewardedVideo([this] { results.push_back("reward"); }, [this] { results.push_back("none"); }, "place",
                          showsNotice);
}

double AdPhone::SecondsUntil(const std::function<bool()>& condition) {
  const double start = engine::Time::Now();
  WaitUntil(condition, 100);
  // Rounding hides the part of a frame by which the wait overshoots, so tests can compare exactly:
  // 2.34 becomes 23.4, then 23, then 2.3.
  return std::round((engine::Time::Now() - start) * 10) / 10;
}

}  // namespace test
