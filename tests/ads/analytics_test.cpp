/*
 * Tests what the analytics and attribution managers send to their SDKs, and how remote values
 * reach the game's configuration. Most tests act through the managers, let simulated time pass and
 * compare the lines that the scripted SDKs recorded. Take hands over the lines recorded since the
 * last Take, so each expectation covers only what came after the one before.
 */
#include "ads/ad_phone.h"
#include "ads/analytics/firebase_manager.h"
#include "ads/analytics/tracking_manager.h"
#include "ads/attribution/zb_mmp_manager.h"
#include "ads/manager/app_review_manager.h"
#include "core/catalogue/game_manager.h"
#include "support/bare_game.h"
#include "support/fake_device.h"

namespace test {
namespace {

using namespace sonarra;

TrackingManager& Tracking() { return TrackingManager::Instance(); }

// Id 101 gives the name "song101", which is how the expected lines tell songs apart.
SongDataModel FreeSong(int id) {
  SongDataModel song;
  song.ID = id;
  song.SongNameDownload = "song" + std::to_string(id);
  song.Price.Type = PriceType::Free;
  return song;
}

TEST(Analytics, EventsWaitForTheSdkInOrderWithTheValuesOfTheirTime) {
  AdPhone phone;
  phone.Device().reachable = false;
  // Logged while offline and sent later while online; the expected line still says "offline", the
  // state when it was logged.
  Tracking().LogEventAccumulated("a");
  phone.Device().reachable = true;
  Tracking().LogEvent("b", TextPairs{"x", "1", "lone"});
  // A key without a value. Here the whole event is dropped and not counted, as the next "a" has a
  // count of 1, whereas "b" above loses only its lone key.
  Tracking().LogEventAccumulated("a", {"lone"});
  EXPECT_THAT(phone.analytics.Take(), IsEmpty());
  phone.StartAnalytics();
  Tracking().LogEventAccumulated("a", {"y", "2"});
  EXPECT_THAT(phone.analytics.Take(), ElementsAre("a connection='offline' accumulated_count=0", "b x='1'",
                                                  "a y='2' connection='online' accumulated_count=1"));
}

TEST(Analytics, SongsKeepTheirOrderAndCountsAcrossRunsAndOnlyTwentyOrdersAreReported) {
  AdPhone phone;
  phone.StartAnalytics();
  // These are 21 songs, one more than is reported, so the last order is number 20 and belongs to
  // song120.
  for (int id = 101; id <= 121; ++id) Tracking().LogSongStart(FreeSong(id));
  const Lines orders = phone.analytics.Take("y_play");
  ASSERT_EQ(orders.size(), 20u);
  EXPECT_EQ(orders.back(), "y_play_song_with_order_20 song_name='song120'");

  phone.Restart();
  phone.StartAnalytics();
  Tracking().LevelType = "daily";
  // Empties the record of the first run, so that the check below sees only the new start.
  phone.attribution.Take();
  // Song 102 was second in the first run and was started once there, so after the restart it still
  // has order 2 and now a count of 1.
  Tracking().LogSongStart(FreeSong(102), "");
  EXPECT_THAT(phone.analytics.Take("song"),
              ElementsAre("song_start song_name='song102' song_mode='normal' song_unlock_type='Free' "
                          "song_play_type='daily' song_order='2' connection='online' accumulated_count=1"));
  EXPECT_THAT(phone.attribution.Take(), ElementsAre("af_level_start af_level=2 af_type= af_name=song102"));
}

TEST(Analytics, CheckpointsAreNamedByTheirNumbersAndALevelsIsSentOnce) {
  AdPhone phone;
  phone.StartAnalytics();
  // The repeated 5 is sent once, 20 still goes out and 21 doesn't.
  for (const int index : {5, 5, 20, 21}) Tracking().LogCheckpoint(index);
  // The amount appears in hundredths with at least three digits: 0.05 becomes 005 and 1.5 becomes
  // 150.
  Tracking().LogLTVCheckPoint(3, 0.05);
  Tracking().LogLTVCheckPoint(7, 1.5);
  EXPECT_THAT(phone.analytics.Take(), ElementsAre("checkpoint_05", "checkpoint_20", "LTV_D3_005", "LTV_D7_150"));
}

TEST(Analytics, AUserPropertyWaitsTenSecondsForTheSdk) {
  AdPhone phone;
  // When the SDK starts, this property has waited 11 seconds and is given up. The one set after 9
  // seconds has waited only 2 and is sent, without its lone key.
  Tracking().SetUserProperty({"early", "1"});
  phone.Wait(9);
  Tracking().SetUserProperty({"level", "5", "lone"});
  phone.Wait(2);
  phone.StartAnalytics();
  phone.Wait(1.1);
  EXPECT_THAT(phone.analytics.Take(), ElementsAre("property level=5"));
}

TEST(Analytics, AReviewReportsHowFarItGot) {
  AdPhone phone;
  phone.StartAnalytics();
  const auto review = [&] {
    AppReviewManager::Instance().StartRequestReview();
    phone.Wait(0.1);
    return phone.analytics.Take();
  };
  // Three depths: the review is shown, its launch fails, or there is no review info to launch. The
  // last reports a start with no finish.
  EXPECT_THAT(review(), ElementsAre("app_review_start", "app_review_finish id='success'"));
  phone.review.launches = false;
  EXPECT_THAT(review(), ElementsAre("app_review_start", "app_review_finish id='fail'"));
  phone.review.reviewInfo.reset();
  EXPECT_THAT(review(), ElementsAre("app_review_start"));
}

TEST(RemoteValues, EachWayOfStartingEndsWithItsOwnFlagsAndNotice) {
  const struct {
    const char* way;
    bool online, available, fetched;
    bool isReady, isLoaded;
    // Being ready and being loaded are separate. Offline counts as loaded, with a notice, though
    // the SDK isn't ready; a failed fetch leaves it ready but not loaded, and sends none.
    int notices;
  } kCases[] = {{"offline", false, true, true, false, true, 1},
                {"unavailable", true, false, true, false, false, 1},
                {"fetch fails", true, true, false, true, false, 0},
                {"all well", true, true, true, true, true, 1}};
  for (const auto& start : kCases) {
    SCOPED_TRACE(start.way);
    AdPhone phone(start.online);
    // Made before Initialize, so a notice sent during that call is counted too.
    EventCount notices(ZBEventID::FirebaseLoadRemoteCompleted);
    FirebaseManager::Instance().Initialize();
    // The network returns only after Initialize, and the offline case still has to end as offline.
    phone.Device().reachable = true;
    phone.Step();
    // Some ways of starting end before the check or the fetch is asked for, so there may be no
    // callback to answer.
    if (phone.analytics.finishCheck) phone.analytics.finishCheck(start.available);
    phone.Wait(0.1);
    if (phone.analytics.finishFetch) phone.analytics.finishFetch(start.fetched);
    phone.Wait(0.1);
    EXPECT_EQ(*FirebaseManager::IsInitSuccess, start.isReady);
    EXPECT_EQ(FirebaseManager::Instance().IsLoadRemoteCompleted(), start.isLoaded);
    EXPECT_EQ(notices.count, start.notices);
  }
}

TEST(RemoteValues, AFieldKeepsItsValueUnlessItsKeyCanBeRead) {
  AdPhone phone;
  phone.Configure(
      {.InterstitialMaxTimePlay = 7, .InterstitialTimeShow = 70, .RewardedTimeShow = 77, .AppOpenEnable = true});
  // Values that don't parse, such as "many" for a number or "perhaps" for a flag, must leave the
  // configured ones alone. InterstitialTimeShow has no key here and must stay 70.
  phone.analytics.remote = {{"URLGame", "text"},          {"InterstitialMaxTimePlay", "many"},
                            {"RewardedTimeShow", "soon"}, {"RewardedAdsTimeWaitLoad", "2.5"},
                            {"RewardedCanSkip", "true"},  {"AppOpenEnable", "perhaps"},
                            {"RateMinStar", "4294967301"}};
  phone.StartAnalytics();
  phone.analytics.finishFetch(true);
  phone.Step();
  const RemoteConfigDataModel& config = GameManager::Instance().RemoteConfigData();
  EXPECT_EQ(config.URLGame, "text");
  EXPECT_EQ(config.InterstitialMaxTimePlay, 7);
  EXPECT_EQ(config.InterstitialTimeShow, 70);
  EXPECT_EQ(config.RewardedTimeShow, 77);
  EXPECT_EQ(config.RewardedAdsTimeWaitLoad, 2.5f);
  EXPECT_TRUE(config.RewardedCanSkip);
  EXPECT_TRUE(config.AppOpenEnable);
  // The remote text is 2^32 + 5, too large for 32 bits, and the expected value is 5.
  EXPECT_EQ(config.RateMinStar, 5);
}

TEST(Attribution, RevenueFromBeforeSetUpFollowsItInOrderAndCoinsAreDropped) {
  AdPhone phone;
  ZB_MMPManager::LogAdRevenue(ZBAdsMediation::LevelPlay, "A", 1.5, "USD");
  // Neither the earned coins nor the nameless event below appears in any expected line.
  ZB_MMPManager::LogCurrencyEarn("coin", 5, "early", 1);
  ZB_MMPManager::LogEvent("");
  ZB_MMPManager::LogAdRevenue(ZBAdsMediation::Admob, "B", 2.5, "USD");
  Tracking().LogVirtualCurrencySpend("coin", 30, "song", 2);
  phone.Wait(0.4);
  // The spending was logged last but arrives first, because the revenue is still held back at this
  // point.
  EXPECT_THAT(phone.attribution.Take(),
              ElementsAre("af_currency_spend af_currency=coin af_level=2 af_value=30 af_placement=song"));
  phone.Wait(0.2);
  // The number after the name follows the mediation: 2 for LevelPlay, 1 for Admob.
  EXPECT_THAT(phone.attribution.Take(), ElementsAre("revenue A 2 USD 1.5", "revenue B 1 USD 2.5"));
}

TEST(Attribution, ConversionDataBecomesUserPropertiesAndAnEvent) {
  AdPhone phone;
  phone.StartAnalytics();
  ZB_MMPManager::Instance();
  // The empty and the broken text yield nothing. Only the third is reported, with an empty
  // campaign because it names none.
  for (const char* data : {"", "{broken", R"({"media_source":"x"})"}) phone.attribution.giveConversionData(data);
  phone.Wait(0.1);
  EXPECT_THAT(
      phone.analytics.Take(),
      ElementsAre("property media_source=x", "property campaign=", "mmp_attribution media_source='x' campaign=''"));
}

}  // namespace
}  // namespace test
