/*
 * Plays rewarded ads on a fake phone: a test starts the ads, has the scripted mediation SDK send
 * notices such as Loaded, Displayed, RewardReceived and Hidden, lets time pass, and checks the
 * outcomes gathered in phone.results. What the app asked of the SDK and the analytics events it
 * sent are read back as lines of text through Take. Take also empties the log, so one in the
 * middle of a test marks where the next check starts.
 */
#include <thread>

#include "ads/ad_phone.h"
#include "core/config/zb_game_config.h"
#include "support/bare_game.h"
#include "support/fake_device.h"

namespace test {
namespace {

using namespace sonarra;
using enum sdk::AdNotice::Kind;

void ShowAd(AdPhone& phone) {
  phone.Tell("rewarded", {Loaded});
  phone.AskForReward();
  phone.Tell("rewarded", {Displayed});
}

TEST(RewardedAd, GivesOneResultWheneverTheRewardComesAndNothingCarriesOver) {
  // A negative time sends the reward before the close, and zero sends it right after with no frame
  // between. The last two cases bracket the wait that follows a close: a reward 0.05 s late still
  // counts, one 0.15 s late does not.
  const struct {
    const char* when;
    double secondsAfterClose;
    const char* result;
  } kCases[] = {{"before the close", -1, "reward"},
                {"with the close", 0, "reward"},
                {"within the wait", 0.05, "reward"},
                {"after the wait", 0.15, "none"}};
  for (const auto& [when, secondsAfterClose, result] : kCases) {
    SCOPED_TRACE(when);
    AdPhone phone;
    phone.StartAds();
    ShowAd(phone);
    // Clears the first load and show, so the check below sees just the reload that follows the
    // close.
    phone.mediation.Take();
    if (secondsAfterClose < 0) phone.Tell("rewarded", {RewardReceived});
    // Even a reward that has already come is held back until the ad closes.
    EXPECT_THAT(phone.results, IsEmpty());
    phone.mediation.Tell("rewarded", Hidden);
    if (secondsAfterClose > 0) phone.Wait(secondsAfterClose);
    if (secondsAfterClose >= 0) phone.mediation.Tell("rewarded", RewardReceived);
    phone.Wait(1);
    EXPECT_THAT(phone.results, ElementsAre(result));
    EXPECT_THAT(phone.mediation.Take(), ElementsAre("load rewarded"));

    // The second ad gets no reward at all, so a late or used reward left over from the first would
    // show up here as "reward".
    ShowAd(phone);
    phone.Tell("rewarded", {Hidden});
    phone.Wait(1);
    EXPECT_THAT(phone.results, ElementsAre(result, "none"));
  }
}

TEST(RewardedAd, ARewardThatComesAsTheNextAdIsOpeningDoesNotPayForIt) {
  AdPhone phone;
  phone.StartAds();
  ShowAd(phone);
  phone.Tell("rewarded", {Hidden});
  phone.Wait(1);
  phone.Tell("rewarded", {Loaded});
  phone.AskForReward();
  // The reward comes before Displayed, so it can't belong to this ad and must not be credited to
  // it. Both requests therefore end with "none".
  phone.Tell("rewarded", {RewardReceived, Displayed, Hidden});
  phone.Wait(1);
  EXPECT_THAT(phone.results, ElementsAre("none", "none"));
}

TEST(RewardedAd, ASecondRequestTakesOverTheAdThatIsShowing) {
  AdPhone phone;
  phone.StartAds();
  ShowAd(phone);
  // The new callback replaces the one ShowAd passed in. The first request gets neither "reward"
  // nor "none", and no second show is asked for.
  phone.Ads().ViewRewardedVideo([&] { phone.results.push_back("second"); });
  phone.Tell("rewarded", {RewardReceived, Hidden});
  phone.Wait(1);
  EXPECT_THAT(phone.results, ElementsAre("second"));
  EXPECT_THAT(phone.mediation.Take("show"), ElementsAre("show rewarded"));
}

TEST(RewardedAd, OneThatFailsToDisplayFailsTheRequestAndIsNotTriedAgain) {
  AdPhone phone;
  phone.StartAds();
  phone.Tell("rewarded", {Loaded});
  phone.mediation.Take();
  phone.AskForReward();
  phone.Tell("rewarded", {DisplayFailed});
  EXPECT_THAT(phone.results, ElementsAre("none"));
  EXPECT_FALSE(phone.Ads().HasVideoRewawrded());
  EXPECT_FALSE(phone.ShowsPart("Loading"));
  // The reason is the fixed error text that ScriptedMediation::Tell puts in its notices.
  EXPECT_THAT(phone.analytics.Take("failed"),
              ElementsAre("ads_rewarded_show_failed placement='place' reason='NoFill'"));

  phone.AskForReward();
  phone.Wait(1);
  // One show and one load cover both requests: the second finds no ad loaded, so it adds no show,
  // and it doesn't load again on top of the load already asked for.
  EXPECT_THAT(phone.mediation.Take("rewarded"), ElementsAre("show rewarded", "load rewarded"));
}

TEST(RewardedAd, ARequestWaitsBehindTheOverlayForALoad) {
  AdPhone phone;
  phone.StartAds();
  EventCount started(ZBEventID::AdsStartWaitToShow), ended(ZBEventID::AdsWaitCompleted);
  phone.AskForReward();
  // Just short of the time limit, which the next test places at about 5.4 s, so the wait must
  // still be on.
  phone.Wait(5.05);
  EXPECT_TRUE(phone.ShowsPart("Loading"));
  EXPECT_EQ(ended.count, 0);
  phone.Tell("rewarded", {Loaded});
  phone.Wait(0.3);
  EXPECT_THAT(phone.mediation.Take("show"), ElementsAre("show rewarded"));
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(ended.count, 1);
  // The ad is asked to show but hasn't closed, so the request is still open.
  EXPECT_THAT(phone.results, IsEmpty());
}

TEST(RewardedAd, TheWaitEndsAtItsTimeLimitWithANotice) {
  AdPhone phone;
  phone.StartAds();
  phone.AskForReward();
  // The tolerance accepts 5.15 to 5.65 s.
  EXPECT_NEAR(phone.SecondsUntil([&] { return !phone.results.empty(); }), 5.4, 0.25);
  EXPECT_THAT(phone.results, ElementsAre("none"));
  phone.WaitFor("Failed", 1);
  EXPECT_FALSE(phone.ShowsPart("Loading"));
  EXPECT_THAT(phone.analytics.Take("ready"),
              ElementsAre("ads_rewarded_show_notready connection='online' accumulated_count=0"));
}

TEST(RewardedAd, AnEndlessWaitEndsAtALoadFailureButNotAtOneFromBeforeTheFirstRequest) {
  AdPhone phone;
  phone.StartAds({.RewardedAdsKeepLoading = true});
  // This failure comes before the request and must not end the wait that starts next.
  phone.Tell("rewarded", {LoadFailed});
  phone.AskForReward(false);
  // Far past the ordinary limit of about 5.4 s, which doesn't apply with RewardedAdsKeepLoading.
  phone.Wait(20);
  EXPECT_THAT(phone.results, IsEmpty());
  phone.Tell("rewarded", {LoadFailed});
  phone.Wait(1);
  EXPECT_THAT(phone.results, ElementsAre("none"));
  EXPECT_FALSE(phone.Shows("Failed"));
}

TEST(RewardedAd, TheSkipSwitchTradesAMissingAdForAnInterstitialButNeverOffline) {
  AdPhone phone;
  phone.StartAds({.InterstitialFirstTimeShow = 0, .RewardedCanSkip = true});
  phone.Tell("interstitial", {Loaded});
  phone.AskForReward();
  // Long enough for the wait for a rewarded ad to run out, after which the interstitial takes its
  // place.
  phone.Wait(6);
  EXPECT_THAT(phone.mediation.Take("show"), ElementsAre("show interstitial"));
  phone.Tell("interstitial", {Displayed, Hidden});
  // The space at the end of the searched text keeps out events whose names merely begin the same
  // way.
  EXPECT_THAT(phone.analytics.Take("ads_interstitial_show "), ElementsAre(testing::HasSubstr("placement='rewarded'")));

  phone.Device().reachable = false;
  phone.AskForReward();
  phone.Step();
  // The closed interstitial paid the first request. The offline one fails within a frame, without
  // the wait or a replacement ad.
  EXPECT_THAT(phone.results, ElementsAre("reward", "none"));
}

TEST(RewardedAd, TheDebugSwitchGivesTheRewardWithNoAd) {
  AdPhone phone;
  phone.StartAds();
  phone.Tell("rewarded", {Loaded});
  ZBGameConfig::Instance().IsDebugMode = ZBGameConfig::Instance().DebugConfig.IsSkipAds = true;
  phone.AskForReward();
  // The reward comes on the next frame, not from inside the request, so callers can rely on the
  // callback running later.
  EXPECT_THAT(phone.results, IsEmpty());
  phone.Step();
  EXPECT_THAT(phone.results, ElementsAre("reward"));
  EXPECT_THAT(phone.mediation.Take("show"), IsEmpty());
}

TEST(RewardedAd, NoticesFromAnotherThreadAreHandledOnTheMainOneInOrder) {
  AdPhone phone;
  phone.StartAds();
  phone.Tell("rewarded", {Loaded});
  // Stays empty if the callback never runs, so the last check proves both that it ran and on which
  // thread.
  std::optional<std::thread::id> rewardedOn;
  phone.Ads().ViewRewardedVideo([&] { rewardedOn = std::this_thread::get_id(); }, {}, "place");
  phone.analytics.Take();

  constexpr int kImpressions = 200;
  std::jthread sdkThread([&] {
    phone.mediation.Tell("rewarded", Displayed);
    // The amounts 0.5, 1.5 and so on up to 199.5 are all different, so a lost or swapped notice
    // changes the expected lines.
    for (int i = 0; i < kImpressions; ++i) phone.mediation.Tell("rewarded", RevenuePaid, i + 0.5);
    phone.mediation.Tell("rewarded", RewardReceived);
    phone.mediation.Tell("rewarded", Hidden);
  });
  // Frames run while the other thread is still sending, so notices are queued and handled at the
  // same time.
  for (int frame = 0; frame < 10; ++frame) phone.Step();
  // Joining before the last wait makes sure that no notice is still to be sent when the final
  // frames run.
  sdkThread.join();
  phone.Wait(0.5);

  Lines expected{"ads_rewarded_show placement='place' level='1' type='main' song_name='default'"};
  for (int i = 0; i < kImpressions; ++i) expected.push_back("ads_rewarded_paid revenue=" + std::to_string(i) + ".5");
  expected.insert(expected.end(), {"ads_rewarded_closed placement='place'", "ads_rewarded_request"});
  EXPECT_EQ(phone.analytics.Take("ads_rewarded"), expected);
  EXPECT_EQ(rewardedOn, std::this_thread::get_id());
}

TEST(RewardedAd, ANoticeThatComesAfterTheAppHasQuitIsDropped) {
  AdPhone phone;
  phone.StartAds();
  ShowAd(phone);
  // The ad is still open here, so its request has no result yet. The reward and close that follow
  // must not reach the callback from before the restart.
  phone.Restart();
  phone.Tell("rewarded", {RewardReceived, Hidden});
  phone.Wait(1);
  EXPECT_THAT(phone.results, IsEmpty());
}

}  // namespace
}  // namespace test
