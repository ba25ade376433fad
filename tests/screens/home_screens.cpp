/*
 * Takes pictures of the home screen, the result page and the rewards that follow a run. Runs are
 * finished directly with chosen awards instead of being played, and saved preferences decide which
 * reward comes next.
 */
#include <gtest/gtest.h>

#include "core/config/zb_player_prefs_define.h"
#include "engine/data/prefs.h"
#include "home/rewards/daily_reward_controller.h"
#include "screens/screens.h"
#include "support/home.h"

namespace test {

namespace {

using namespace sonarra;

void Settle(Phone& phone, const std::string& name, double seconds = 0.8) {
  phone.Wait(seconds);
  Shoot(phone, name);
}

TEST(HomeScreens, Home) {
  // Veterans are given an unrated game here, as the rating prompt is pictured after the reload.
  HomePhone phone{ForScreens(Profile::Veteran([](UserDataModel& user) { user.IsRated = false; }))};
  Settle(phone, "home");
  phone.Tap("Originals");
  phone.Tap("Preview", "Paper Lanterns");
  Settle(phone, "home_category");
  phone.Tap("K-Pop");
  Settle(phone, "home_category_empty");
  phone.Tap("BATTLE");
  Settle(phone, "home_tab_battle");
  phone.ReloadHome();
  Settle(phone, "home_rate_us");
  phone.Tap("Star5");
  phone.Tap("StoreStar4");
  Settle(phone, "home_store_review");
}

TEST(HomeScreens, Result) {
  HomePhone phone{ForScreens(Profile::Veteran(OwnOnlyPlayedSongs))};
  phone.FinishRun({.song = 5, .awards = 2});
  Settle(phone, "result", 2);
  phone.FinishRun({.song = 5, .awards = 5, .score = 812});
  Settle(phone, "result_crowns", 2);
}

TEST(HomeScreens, Rewards) {
  HomePhone phone{ForScreens(Profile::Veteran())};
  // Both counters must be stored before the run finishes, since the rewards are worked out from
  // them afterwards.
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, 1);
  engine::Prefs::SetInt(DailyRewardController::NEXT_REWARD_INDEX, 2);
  phone.FinishRun({.afterAd = true});
  Settle(phone, "reward_chest");
  // The first run was only for the closed chest. This one brings another, to be opened.
  phone.FinishRun({.afterAd = true});
  phone.Wait(1);
  phone.Tap("Claim");
  // A short wait catches the chest while it opens; the new song is pictured 0.8 seconds later.
  Settle(phone, "reward_chest_open", 0.35);
  Settle(phone, "reward_new_song");
  phone.Tap("Close");
  Settle(phone, "reward_seven_days");
}

}  // namespace

}  // namespace test
