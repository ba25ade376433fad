#include "ads/ad_phone.h"
#include "engine/frame_time.h"
#include "support/fake_device.h"

namespace test {
namespace {

using namespace sonarra;
using enum sdk::AdNotice::Kind;

void ShowAndReload(AdPhone& phone) { phone.Tell("interstitial", {Displayed, Hidden, Loaded}); }

TEST(Pacing, TheFirstInterstitialOfARunWaitsItsTimeEvenWhenForced) {
  AdPhone phone;
  phone.StartAds();
  phone.Tell("interstitial", {Loaded});
  phone.Ads().CountGamePlayAds = 10;
  phone.Wait(29.8 - engine::Time::Now());
  EXPECT_FALSE(phone.Ads().IsEnoughTimeShowInterstitial());
  EXPECT_FALSE(phone.Ads().ShowInterstitialAds(true));
  phone.Wait(0.3);
  EXPECT_TRUE(phone.Ads().IsEnoughTimeShowInterstitial());
  EXPECT_TRUE(phone.Ads().ShowInterstitialAds());
  EXPECT_EQ(phone.Ads().CountGamePlayAds, 0);
  EXPECT_THAT(phone.mediation.Take("show"), ElementsAre("show interstitial"));
}

TEST(Pacing, LaterOnesNeedEnoughGamesOrBothTimers) {
  const struct {
    int games;
    double sinceInterstitial, sinceRewarded;
    bool passes;
  } kCases[] = {{3, 1, 1, true}, {2, 29, 20, false}, {2, 40, 10, false}, {0, 31, 16, true}};
  for (const auto& [games, sinceInterstitial, sinceRewarded, passes] : kCases) {
    SCOPED_TRACE(sinceInterstitial);
    AdPhone phone;
    phone.StartAds({.InterstitialFirstTimeShow = 0});
    phone.Tell("interstitial", {Loaded});
    ASSERT_TRUE(phone.Ads().ShowInterstitialAds());
    ShowAndReload(phone);
    phone.Wait(sinceInterstitial - sinceRewarded);
    phone.Device().reachable = false;
    phone.AskForReward(false);
    phone.Wait(sinceRewarded);
    phone.Ads().CountGamePlayAds = games;
    EXPECT_EQ(phone.Ads().IsEnoughTimeShowInterstitial(), passes);
    EXPECT_EQ(phone.Ads().ShowInterstitialAds(), passes);
    if (!passes) {
      EXPECT_TRUE(phone.Ads().ShowInterstitialAds(true));
    }
  }
}

TEST(Pacing, ANewPlayerIsSparedOnlyTheFirstCheckEver) {
  const RemoteConfigDataModel config{.IsFirstUserShowInterstitial = false, .InterstitialFirstTimeShow = 0};
  AdPhone phone;
  phone.StartAds(config);
  EXPECT_FALSE(phone.Ads().IsEnoughTimeShowInterstitial());
  EXPECT_TRUE(phone.Ads().IsEnoughTimeShowInterstitial());
  phone.Restart();
  phone.StartAds(config);
  EXPECT_TRUE(phone.Ads().IsEnoughTimeShowInterstitial());
}

TEST(Interstitial, ARefusedRequestIsReportedAndItsActionRunsOnceAtTheNextClose) {
  AdPhone phone;
  phone.StartAds({.InterstitialFirstTimeShow = 0});
  int closes = 0;
  EXPECT_FALSE(phone.Ads().ShowInterstitialAds(false, "online", [&] { ++closes; }));
  EXPECT_FALSE(phone.Ads().InterstitialForceShow());
  EXPECT_THAT(phone.analytics.Take("notready"), testing::SizeIs(1));
  phone.Tell("interstitial", {Loaded});
  for (int ad = 0; ad < 2; ++ad) {
    EXPECT_TRUE(phone.Ads().InterstitialForceShow({}, "", false));
    ShowAndReload(phone);
  }
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(phone.analytics.Take("closed"),
              ElementsAre("ads_interstitial_closed placement='default' connection='online' accumulated_count=0",
                          "ads_interstitial_closed placement='default' connection='online' accumulated_count=1"));
}

TEST(Interstitial, AnAdBreakEndsOnceWhetherOrNotTheAdCanBeDisplayed) {
  for (const bool displays : {true, false}) {
    AdPhone phone;
    phone.StartAds();
    phone.Tell("interstitial", {Loaded});
    int ends = 0;
    ASSERT_TRUE(phone.Ads().InterstitialForceShow([&] { ++ends; }, "song_completed", true, 1));
    EXPECT_EQ(phone.SecondsUntil([&] { return !phone.mediation.Take("show").empty(); }), 1);
    displays ? ShowAndReload(phone) : phone.Tell("interstitial", {DisplayFailed});
    EXPECT_EQ(ends, displays ? 1 : 0);
    phone.Wait(15);
    EXPECT_EQ(ends, 1);
  }
}

TEST(Interstitial, TheBackupLoadsAloneAndIsShownFirst) {
  AdPhone phone;
  phone.StartAds({.InterstitialLoadBackup = true});
  phone.Wait(1.1);
  EXPECT_THAT(phone.mediation.Take("interstitial"), ElementsAre("load interstitial-backup"));
  phone.Tell("interstitial-backup", {Loaded});
  phone.Ads().CurrentAdsController().RequestInterstitialAds();
  phone.Tell("interstitial", {Loaded});
  phone.Ads().InterstitialForceShow({}, "", false);
  phone.Tell("interstitial-backup", {Displayed, Hidden});
  EXPECT_THAT(phone.mediation.Take(),
              ElementsAre("load interstitial", "show interstitial-backup", "load interstitial"));
  EXPECT_FALSE(phone.Ads().IsInterstitialAdsLoaded());
}

TEST(Interstitial, ABackupThatFailsToDisplayIsNotTriedAgain) {
  AdPhone phone;
  phone.StartAds({.InterstitialLoadBackup = true});
  phone.Wait(1.1);
  phone.Tell("interstitial-backup", {Loaded});
  phone.Ads().InterstitialForceShow({}, "", false);
  phone.Tell("interstitial-backup", {DisplayFailed});
  EXPECT_FALSE(phone.Ads().IsInterstitialAdsLoaded());
  phone.Tell("interstitial", {Loaded});
  phone.Ads().InterstitialForceShow({}, "", false);
  EXPECT_THAT(phone.mediation.Take("show"), ElementsAre("show interstitial-backup", "show interstitial"));
}

}  // namespace
}  // namespace test
