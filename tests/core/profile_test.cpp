/*
 * Tests the rules by which ProfileManager changes the player's record: stars and levels, coins,
 * unlocked items, days played, the rating offer and tracking. The offline fixture calls the
 * manager and reads back its getters, its UserData and counts of emitted events. The online
 * fixture adds a local test server and counts the requests that reach the phone's HTTP layer.
 * Elapsed time is simulated with SkipAhead, so day and interval limits can be crossed at once.
 */
#include <gmock/gmock.h>

#include "ads/mediation/zb_ads_event.h"
#include "backend/nakama_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "home/seasons/event_season_model.h"
#include "support/bare_game.h"
#include "support/fake_http.h"
#include "support/test_server.h"

namespace sonarra {
namespace {

using test::EventCount;
using testing::ElementsAre;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

struct PlayerProfile : testing::Test {
  test::BareGame phone;
  ProfileManager& profile = ProfileManager::Instance();
};

TEST_F(PlayerProfile, OnlyABetterRunAddsStarsCrownsOrScore) {
  const EventCount starEvents(TonkaraEventID::User_StarCollected);
  const EventCount crownEvents(TonkaraEventID::User_CrownCollected);
  // Up to three awards count as stars and those above three as crowns, so 5 awards give 3 stars
  // and 2 crowns. The later columns hold the best so far: the run with 1 award and a score of 10
  // changes nothing.
  const struct {
    int awards, score, stars, crowns, best;
  } runs[] = {{2, 50, 2, 0, 50}, {5, 40, 3, 2, 50}, {4, 90, 3, 2, 90}, {1, 10, 3, 2, 90}, {6, 90, 3, 3, 90}};
  const int starsBefore = profile.User_StarCollected();
  for (const auto& run : runs) {
    profile.Music_TakeStar(3, run.awards);
    profile.Music_TakeHighscore(3, run.score);
    EXPECT_EQ(profile.Music_GetStarTaked(3), run.stars);
    EXPECT_EQ(profile.Music_GetCrownTaked(3), run.crowns);
    EXPECT_EQ(profile.Music_GetHighscoreTaked(3), run.best);
    EXPECT_EQ(profile.User_StarCollected(), starsBefore + run.stars);
    EXPECT_EQ(profile.User_CrownCollected(), run.crowns);
  }
  // The star total grows in the first two runs, to 2 and then 3. The crown total grows in the
  // second and the last, to 2 and then 3. Runs that add nothing send no event.
  EXPECT_EQ(starEvents.count, 2);
  EXPECT_EQ(crownEvents.count, 2);
}

TEST_F(PlayerProfile, TheLevelFollowsTheStars) {
  // The rows fit levels of eight stars counted from 4: 11 stars give (11 - 4) / 8 = 0.875, and 21
  // give level 3 with 1 / 8. Below 4 stars the bar is negative, (0 - 4) / 8 = -0.5. Eighths are
  // exact in a float, so EXPECT_EQ is enough.
  for (const auto& [stars, level, bar] :
       {std::tuple{0, 1, -0.5f}, {4, 1, 0.0f}, {11, 1, 0.875f}, {12, 2, 0.0f}, {21, 3, 0.125f}}) {
    profile.SetUser_StarCollected(stars);
    EXPECT_EQ(profile.Level(), level) << stars;
    EXPECT_EQ(profile.GetProgressLevel(), bar) << stars;
  }
}

TEST_F(PlayerProfile, CoinsChangeAtOnceAndAreReported) {
  const EventCount changes(ZBEventID::CoinChanged);
  profile.CurrencyCoinEarn(250, "daily_reward", 0);
  profile.CurrencyCoinSpend(200, "song_6", 1);
  EXPECT_EQ(profile.Coin(), 50);
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(phone.Tracked("earn_virtual_currency"), 1);
  EXPECT_EQ(phone.Tracked("song_6"), 1);
}

TEST_F(PlayerProfile, WhatIsOwnedAlreadyIsNotUnlockedAgain) {
  const EventCount unlocks(TonkaraEventID::UserUnlockASong);
  // Song 9 is listed twice and the free song is not added, which leaves two unlocks, kept in the
  // order given.
  profile.UnlockListSongs({phone.Song(9), phone.Song(test::kFreeSong), phone.Song(7), phone.Song(9)});
  EXPECT_THAT(profile.UserData.ListSongOwned, ElementsAre(9, 7));
  EXPECT_EQ(unlocks.count, 2);

  const EventCount cleared(TonkaraEventID::User_UnlockNewAvatarNFrame);
  EXPECT_FALSE(profile.IsAvatarUnlocked(19));
  for (const int id : {19, 0, 19}) profile.UnlockAvatar(id);
  EXPECT_THAT(profile.UserData.NewAvatarUnlocked, ElementsAre(19));
  profile.ClearNewAvatarUnlocked();
  // The second call finds the list empty and sends no event.
  profile.ClearNewAvatarUnlocked();
  EXPECT_EQ(cleared.count, 1);
  EXPECT_TRUE(profile.IsAvatarUnlocked(19));
}

TEST_F(PlayerProfile, ASeasonIsTakenOnceClaimedOrWhenAllItsRewardsAreOwned) {
  EventSeasonModel season{.ID = "winter", .Rewards = {{.Value = 19}, {.Value = 19}, {.Value = 4}}};
  profile.UnlockAvatar(19);
  profile.UnlockFrame(19);
  EXPECT_FALSE(profile.IsTakedEventSeasonRewards(&season));
  profile.UnlockTheme(4);
  EXPECT_TRUE(profile.IsTakedEventSeasonRewards(&season));
  season.Rewards.pop_back();
  // Two owned rewards without the third do not count as taken. After this, the season's id in the
  // claimed list is enough by itself.
  EXPECT_FALSE(profile.IsTakedEventSeasonRewards(&season));
  profile.UserData.ListEventSeasonIdTaked = {"winter"};
  EXPECT_TRUE(profile.IsTakedEventSeasonRewards(&season));
}

TEST_F(PlayerProfile, UnknownCosmeticsShowAsTheFirstEntry) {
  EXPECT_EQ(profile.GetUserAvatar(999).Name(), "avatar_0");
  EXPECT_EQ(profile.GetUserFrame(3).Name(), "frame_3");
  EXPECT_EQ(profile.GetUserFlag("VN").Name(), "flag_vn");
  EXPECT_EQ(profile.GetUserFlag("??").Name(), "flag_unknown");
  // An id without a theme counts as owned, so a yes here does not mean that GetTheme returns
  // something.
  EXPECT_TRUE(profile.IsThemeOwned(999));
  EXPECT_EQ(BlendTextureDatabase::Instance().GetTheme(999), nullptr);
}

TEST_F(PlayerProfile, ADayOfPlayIsCountedAfterTwentyFourHours) {
  // The hours are added up since the last counted day, not since the first start. After 25 hours
  // the second day counts, the next 23 add nothing, and a gap of 100 hours adds just one.
  for (const auto& [hours, days] : {std::pair{23, 1}, {2, 2}, {23, 2}, {100, 3}}) {
    phone.SkipAhead(hours * kHour);
    EXPECT_EQ(profile.CountRealDayPlayedGame(), days);
  }
  // This count goes by the time since the first start: 23 + 2 + 23 + 100 = 148 hours, or six full
  // days.
  EXPECT_EQ(profile.CountDayPlayGame(), 6);
  profile.UserData.FirstTimePlayGame = profile.UserData.LastTimePlay = "no date";
  EXPECT_EQ(profile.CountDayPlayGame(), 0);
  // The first call with an unreadable date answers 0. The next answers 3 again, so the stored
  // count is not lost.
  EXPECT_EQ(profile.CountRealDayPlayedGame(), 0);
  EXPECT_EQ(profile.CountRealDayPlayedGame(), 3);
}

TEST_F(PlayerProfile, TheRateOfferComesOnceADayEvenOverNewYear) {
  GameManager::Instance().RemoteConfigData().RateMaxCountShow = 2;
  // The clock is set to 22:00 on 31 December. One hour later it is still the same day, and two
  // hours after that it is 01:00 in the new year. The final refusal comes from the limit of two
  // offers.
  phone.SkipAhead((engine::DateTime(2026, 12, 31, 22) - engine::DateTime::Now()).TotalSeconds());
  EXPECT_FALSE(profile.PC_CanShowPopupRate());
  profile.Music_TakeStar(2, 1);
  EXPECT_TRUE(profile.PC_CanShowPopupRate());
  profile.UpdateRateUsCheck();
  phone.SkipAhead(kHour);
  EXPECT_FALSE(profile.PC_CanShowPopupRate());
  phone.SkipAhead(2 * kHour);
  EXPECT_TRUE(profile.PC_CanShowPopupRate());
  profile.UpdateRateUsCheck();
  phone.SkipAhead(kDay);
  EXPECT_FALSE(profile.PC_CanShowPopupRate());
}

TEST_F(PlayerProfile, TrackersAreIdleUntilStartedAndThenReportTheirCheckpoints) {
  // This revenue and this level start come before tracking is started and must leave no trace. The
  // level counter ends at 9, for the nine starts made afterwards.
  profile.LTVAddRevenue(5);
  profile.OnLevelStart();
  profile.TrackingUserData();
  profile.TrackingLevelFirst7Day();
  profile.TrackingAdsFirst7Day();
  profile.LTVAddRevenue(0.35);
  for (int i = 0; i < 9; ++i) profile.OnLevelStart();
  for (int i = 0; i < 5; ++i) ZBAdsEvent::Rewarded::OnAdShowEvent->Emit({});
  for (const auto& [event, count] :
       {std::pair{"LTV_D", 1}, {"LTV_D0_030", 1}, {"d7_level_count_", 1}, {"d7_ads_count_5", 1}}) {
    EXPECT_EQ(phone.Tracked(event), count) << event;
  }

  // Eight days on, the seven-day window is over and a further level start is not added.
  phone.SkipAhead(8 * kDay);
  profile.TrackingLevelFirst7Day();
  profile.OnLevelStart();
  EXPECT_EQ(profile.UserData.D7_LevelStartCount, 9);
}

struct OnlineProfile : testing::Test {
  // The wait gives a request time to go out. The count covers the whole test so far, so expected
  // values are running totals.
  int Submissions() {
    phone.Wait(0.2);
    return phone.Http().CountRequests("submit_score");
  }

  // The server is declared before the phone, which needs its address and is destroyed first.
  test::TestServer server;
  test::BareGame phone{test::Profile::Veteran({}, {.serverUrl = server.Url()})};
  ProfileManager& profile = ProfileManager::Instance();
};

TEST_F(OnlineProfile, ABattleIsAlwaysRecordedAndSubmittedFromTheFifthStar) {
  profile.SetUser_StarCollected(4);
  profile.NakamaSubmitBattlePoint(BattleMode::SuperStar, 120, 20, true, true);
  EXPECT_EQ(Submissions(), 0);
  profile.SetUser_StarCollected(5);
  profile.NakamaSubmitBattlePoint(BattleMode::Amateur, 3, 3, false, false);
  EXPECT_EQ(Submissions(), 1);

  const UserDataModel& data = profile.UserData;
  // Scores are kept by mode, while the points of both battles add up: 20 + 3 = 23. The battle that
  // was not submitted is recorded as well.
  EXPECT_THAT((std::array{data.BattleScoreAmateur, data.BattleScoreProfessional, data.BattleScoreSuperStar}),
              ElementsAre(3, 0, 120));
  EXPECT_THAT((std::array{data.TotalMatch, data.TotalPoint, data.TotalBotMatch, data.CountWinBot, data.CountOnlineWin}),
              ElementsAre(2, 23, 1, 1, 0));
}

TEST_F(OnlineProfile, StarsAreSubmittedAtMostEveryFiveMinutes) {
  // The intervals add up: 200 s after the first submission is too soon, and 200 + 100 = 300 s is
  // enough.
  for (const auto& [seconds, submissions] : {std::pair{0, 1}, {200, 1}, {100, 2}}) {
    phone.SkipAhead(seconds);
    profile.Nakama_SubmitScore();
    EXPECT_EQ(Submissions(), submissions);
  }
}

TEST_F(OnlineProfile, TheLookIsSentOnceARunAndOnlyWhenItDiffers) {
  const auto sync = [this] {
    // The instance is fetched on each call, because the fixture's reference was bound before the
    // restart.
    ProfileManager::Instance().Nakama_FetchProfile();
    phone.Wait(0.3);
    return phone.Http().CountRequests("update_avatar_frame");
  };
  profile.SetAvatarID(7);
  EXPECT_EQ(sync(), 1);
  phone.RestartToHome();
  EXPECT_EQ(NakamaManager::Instance().GetUserMetadata()["avatar_id"], "7");
  EXPECT_EQ(sync(), 1);
  ProfileManager::Instance().SetAvatarID(8);
  // Avatar 8 differs from what the server holds, but this run has already synchronised once.
  EXPECT_EQ(sync(), 1);
}

}  // namespace
}  // namespace sonarra
