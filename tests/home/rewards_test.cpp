/*
 * Checks the chest that opens after an ad and the daily reward that follows it on the result
 * screen. The chest counts its openings in the prefs and gives a song on each third one. The daily
 * reward keeps the index of the next day, the date of the last claim and a list of one song per
 * day. The tests set these values directly where a certain day is wanted, finish a run to bring up
 * the pop-ups, and compare coins and owned songs afterwards.
 */
#include <gtest/gtest.h>

#include "core/catalogue/game_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/date_time.h"
#include "engine/data/prefs.h"
#include "home/rewards/ui_pop_up_daily_reward.h"
#include "home/songs/kx_ui_song_list.h"
#include "support/home.h"
#include "support/rewarded_ad.h"

namespace test {

namespace {

using namespace sonarra;
using engine::Prefs;

constexpr int kChestSong = 8;
constexpr int kGoneSong = 999;

// The count is set back so that the chest does not reach its third opening and unlock a song of
// its own. "Continue" then closes the chest, and the daily reward follows if one is ready.
void OpenDailyReward(HomePhone& phone) {
  Prefs::SetInt(ZBPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, 0);
  phone.FinishRun({.afterAd = true});
  phone.Tap("Continue");
}

TEST(Chest, EveryThirdOpeningUnlocksASongAndTheRewardFollows) {
  HomePhone phone;
  for (int opening = 1; opening < 3; ++opening) {
    phone.FinishRun({.afterAd = true});
    EXPECT_FALSE(phone.CanTap("Claim"));
    EXPECT_FALSE(phone.Owns(kChestSong));
  }
  phone.FinishRun({.afterAd = true});
  // The song belongs to the player as soon as the chest appears, so quitting before "Claim" loses
  // nothing.
  EXPECT_TRUE(phone.Owns(kChestSong));
  EXPECT_EQ(Prefs::GetInt(ZBPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL), 0);
  phone.Tap("Claim");
  phone.Tap("Close");  // ignored while it opens
  phone.WaitFor("New song!");
  // The two pop-ups come one after the other: the daily reward waits until the new song's pop-up
  // is closed.
  EXPECT_FALSE(phone.Shows("Daily reward"));
  phone.Tap("Close");
  EXPECT_TRUE(phone.Shows("Daily reward"));
  phone.Press(engine::Key::Back);
  EXPECT_TRUE(phone.CanTap("Replay"));
}

TEST(DailyReward, GivesOnePackADayForSevenDays) {
  HomePhone phone;
  for (int day = 1; day <= 7; ++day) {
    OpenDailyReward(phone);
    phone.Tap("Claim");
    // A second visit on the same day must find nothing to claim.
    OpenDailyReward(phone);
    EXPECT_FALSE(phone.Shows("Daily reward"));
    phone.SkipAhead(24 * 3600);
  }
  OpenDailyReward(phone);
  EXPECT_FALSE(phone.Shows("Daily reward"));
  EXPECT_EQ(phone.Coins(), Profile::kVeteranCoins + 900);
  EXPECT_EQ(ProfileManager::Instance().GetIdSongToUnlockDailyReward(), (std::vector{8, 16, 9, 18, 10, 11, 15}));
  // Days 2, 4 and 7 give their song away. Day 3 has song 9 in the list, but it is not handed over.
  for (const int song : {16, 18, 15}) EXPECT_TRUE(phone.Owns(song));
  EXPECT_FALSE(phone.Owns(9));
}

TEST(DailyReward, IsReadyByTheCalendarAndAnUnreadableDateIsNone) {
  HomePhone phone;
  phone.FinishRun();
  // The first two times are two minutes apart with midnight between them, so the date decides and
  // not the hours passed. A claim dated in the future, as after setting the clock back, is not
  // ready either.
  for (const auto& [claimed, isReady] : {std::pair{"2026-06-14 23:59:00", true},
                                         {"2026-06-15 00:01:00", false},
                                         {"2026-06-17 09:00:00", false},
                                         {"last Tuesday", true}}) {
    Prefs::SetString(DailyRewardController::REWARD_CLAIM_DATETIME, claimed);
    EXPECT_EQ(DailyRewardController::Instance()->IsDailyRewardReady(), isReady) << claimed;
  }
}

TEST(DailyReward, AnAdDoublesTheCoinsAndTheDaysSongTopsTheList) {
  HomePhone phone{Profile::Veteran(OwnOnlyPlayedSongs)};
  phone.SetDailySong(12);
  OpenDailyReward(phone);
  phone.Tap("Claim x2");
  WatchRewardedAd(phone);
  EXPECT_EQ(phone.Coins(), Profile::kVeteranCoins + 200);
  // The pop-up closes by itself after the claim.
  phone.Wait(1.2);
  EXPECT_FALSE(phone.Shows("Daily reward"));
  auto& list = phone.Find<KX_UISongList>();
  // The song of the reward day comes before the daily song, and the daily song keeps its taller
  // cell in second place.
  EXPECT_EQ(list.Songs()[0]->ID, 8);
  EXPECT_EQ(list.Songs()[1]->ID, 12);
  EXPECT_GT(list.GetCellViewSize(1), list.GetCellViewSize(0));
}

TEST(DailyReward, AnAdThatEndsAfterAPlainClaimGivesNothingMore) {
  HomePhone phone;
  OpenDailyReward(phone);
  auto& popUp = phone.Find<UI_PopUp_DailyReward>();
  // The handlers are called directly, so that the plain claim arrives while the ad is still
  // running. When the ad ends, it must find the day already claimed: 100 coins and one step
  // forward, not two.
  popUp.OnButtonAdsClaim();
  popUp.OnButtonDefaultClaim();
  WatchRewardedAd(phone);
  EXPECT_EQ(DailyRewardController::NextRewardIndex(), 1);
  EXPECT_EQ(phone.Coins(), Profile::kVeteranCoins + 100);
}

TEST(DailyReward, ASongThatLeftTheCatalogueIsReplaced) {
  // The list puts the missing song on day 2, which the index below makes the current day. Song 9
  // is already set down for day 3, so the replacement is 10.
  HomePhone phone{Profile::Veteran([](UserDataModel& user) { user.idSongToUnlockDailyReward = {8, kGoneSong, 9}; })};
  Prefs::SetInt(DailyRewardController::NEXT_REWARD_INDEX, 1);
  OpenDailyReward(phone);
  phone.Tap("Claim");
  EXPECT_TRUE(phone.Owns(10));
  phone.Tap("Play now");
  EXPECT_EQ(phone.StartedSong(), 10);
}

TEST(DailyReward, WithNoSongToGiveNoClaimIsUsedUp) {
  for (const std::vector<int>& stored : {std::vector<int>{}, std::vector<int>(7, kGoneSong)}) {
    HomePhone phone{Profile::Veteran([&](UserDataModel& user) { user.idSongToUnlockDailyReward = stored; })};
    // The seven songs left are ones the veteran owns, since their first locked song is 8. Nothing
    // can replace the missing entries.
    phone.CutCatalogue(7);
    Prefs::SetInt(DailyRewardController::NEXT_REWARD_INDEX, 1);
    phone.FinishRun({.afterAd = true});
    EXPECT_TRUE(phone.CanTap("Replay"));
    EXPECT_TRUE(DailyRewardController::Instance()->IsDailyRewardReady());
    // The list is left as it was, so the reward can still be given once there are songs for it.
    EXPECT_EQ(ProfileManager::Instance().GetIdSongToUnlockDailyReward(), stored);
  }
}

TEST(DailyReward, ListedSongsWithoutADayStillFillTheWeek) {
  HomePhone phone;
  phone.CutCatalogue(15);  // seven are locked
  phone.FinishRun();
  // The controller has to be gone before another is added with changed data, so a frame passes
  // after Destroy().
  DailyRewardController::Instance()->GetNode().Destroy();
  phone.Step();
  DailyRewardDatabase data = DailyRewardDatabase::Load();
  // Both songs ask for day 7 and 8 gets it. The other locked songs fill the days from the front,
  // and 9, left without its day, takes the one place still open, day 6.
  data.dailyRewardSongsCaseLoseLv1 = {{8, 7}, {9, 7}};
  engine::Scenes::Root().AddChild("Rewards").Add<DailyRewardController>(data).ShowDailyRewardPopUp({});
  EXPECT_EQ(ProfileManager::Instance().GetIdSongToUnlockDailyReward(), (std::vector{10, 11, 12, 13, 15, 9, 8}));
}

}  // namespace

}  // namespace test
