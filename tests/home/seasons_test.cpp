/*
 * Checks the seasons from their CSV rows to the widgets that show them. `Load` swaps the table and
 * builds a new database from it; which season is current then depends on the dates in the row, the
 * player's songs or days, and what the profile records as expired or claimed. Tests move the
 * phone's clock and restart the game to see what is kept. The last tests need no table: they check
 * the countdown texts, the timer and the flight of the rewards.
 */
#include <gmock/gmock.h>

#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "core/widgets/kit.h"
#include "home/seasons/event_season_database.h"
#include "home/seasons/event_season_utils.h"
#include "home/seasons/season_layout.h"
#include "support/bare_game.h"
#include "support/blank_phone.h"
#include "support/fake_files.h"

namespace sonarra {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 3600;

// The phone's day is 15 June 2026.
struct Seasons : testing::Test {
  // The old database has to be gone and the new table in place before `Instance` is called, since
  // that call builds the database that reads it. The step lets the destruction take effect.
  EventSeasonDatabase& Load(const std::string& rows) {
    if (EventSeasonDatabase::HasInstance()) EventSeasonDatabase::Instance().GetNode().Destroy();
    phone.Step();
    phone.Files().ReplaceResource("Database/EventSeasonData.csv", "0,1,2,3,4,5,6,7,8,9,10\r\n" + rows);
    return EventSeasonDatabase::Instance();
  }

  static std::string Current() {
    const EventSeasonModel* season = EventSeasonDatabase::Instance().GetCurrentSeason();
    return season ? season->ID : "none";
  }

  void Restart() {
    phone.Wait(1);
    phone.RestartToHome();
  }

  test::BareGame phone;
};

TEST_F(Seasons, ARowIsReadLeniently) {
  const EventSeasonModel& season =
      *Load("a,Name,Info,06-01-2026,12/25/2026,60,dAY,2,Gold,3,2-7&Hat-8\n\n").GetSeason("a");
  EXPECT_EQ(season.StartTime, engine::DateTime(2026, 6, 1));
  // The end date has slashes instead of dashes and is read as no date. Further on, the unlock type
  // ignores case, the reward type 2 is taken as a number and means Theme, and the unknown Hat
  // falls back to Avatar.
  EXPECT_EQ(season.EndTime, engine::DateTime::MinValue());
  EXPECT_EQ(season.UnlockType, FeatureUnlockType::Day);
  EXPECT_EQ(season.ObtainedPrice, 3);
  EXPECT_THAT(season.Rewards, ElementsAre(testing::FieldsAre(EventSeason::RewardType::Theme, 7),
                                          testing::FieldsAre(EventSeason::RewardType::Avatar, 8)));
}

TEST_F(Seasons, ADataErrorOrAMissingTableLoadsNoSeason) {
  const std::string good = "good,,,,,60,Song,0,0,0,Avatar-18\n";
  // Shows that the good row loads by itself, so below it is the bad row before it that costs the
  // whole table.
  ASSERT_TRUE(Load(good).GetCurrentSeason());
  for (const std::string bad : {"short,,,,,60,Song,0,0,0\n", "long,,,,,60,Song,0,0,0,,\n",
                                "word,,,,,soon,Song,0,0,0,\n", "reward,,,,,60,Song,0,0,0,Avatar\n"}) {
    EXPECT_FALSE(Load(bad + good).GetSeason("good")) << bad;
  }

  phone.Files().ReplaceResource("Database/EventSeasonData.csv", std::nullopt);
  Restart();
  EXPECT_EQ(Current(), "none");
}

TEST_F(Seasons, TheFirstActiveOneIsCurrentUntilThePlayersCountdownEnds) {
  // On 15 June the end date of `ended` has already been reached and `coming` has yet to start, so
  // `first` leads.
  Load(
      "ended,,,,06-15-2026,60,Song,0,0,0,\n"
      "coming,,,07-01-2026,,60,Song,0,0,0,\n"
      "first,,,06-15-2026,09-01-2026,3600,Day,0,0,0,\n"
      "second,,,,06-17-2026,999999,Song,0,0,0,\n");
  EXPECT_EQ(Current(), "first");
  // The countdown of 3600 seconds goes on across the restart: 3500 leave `first` current, 200 more
  // end it.
  phone.SkipAhead(3500);
  Restart();
  EXPECT_EQ(Current(), "first");
  phone.SkipAhead(200);
  EXPECT_EQ(Current(), "second");

  // It is now the 17th, the end date of `second`, though its own countdown of 999999 seconds has
  // over nine days left.
  phone.SkipAhead(2 * kDay);
  EXPECT_EQ(Current(), "none");
  EXPECT_EQ(EventSeasonDatabase::Instance().CurrentSeason()->ID, "second");
  phone.Wait(1);
  EXPECT_THAT(test::StoredProfile()->ListEventSeasonIdExpired, ElementsAre("first", "second"));
}

TEST_F(Seasons, UnlockBySongsOwnedOrDaysPlayed) {
  // `songs` stands first but needs one song more than are owned, so `days` is current after two
  // days until a song is unlocked.
  const std::string oneMore = std::to_string(GameManager::Instance().CalculateSongOwned() + 1);
  Load("songs,,,,,999999,Song," + oneMore + ",0,0,\ndays,,,,,999999,Day,2,0,0,\n");
  phone.SkipAhead(kDay);
  EXPECT_EQ(Current(), "none");
  phone.SkipAhead(kDay);
  EXPECT_EQ(Current(), "days");
  ProfileManager::Instance().UnlockSong(phone.Song(test::kFirstLockedSong));
  EXPECT_EQ(Current(), "songs");
}

TEST_F(Seasons, ClaimingGivesTheRewardsByPositionAndEndsEverySeasonWithThem) {
  EventSeasonDatabase& seasons = Load(
      "a,,,,,60,Song,0,0,0,Theme-18&Theme-19&Avatar-5\n"
      "same,,,,,60,Song,0,0,0,Avatar-18&Frame-19&Theme-5\n");
  const test::EventCount changes(TonkaraEventID::OnEventHasChanged);
  // The reward types in the row are not used: the first number is given as avatar, the second as
  // frame, the third as theme. As `same` holds the same three numbers, it ends as well.
  seasons.ClaimEventSeasonRewards(*seasons.GetCurrentSeason());
  EXPECT_EQ(changes.count, 1);

  Restart();
  const ProfileManager& profile = ProfileManager::Instance();
  EXPECT_EQ(profile.AvatarID(), 18);
  EXPECT_EQ(profile.FrameID(), 19);
  EXPECT_TRUE(profile.IsThemeOwned(5));
  EXPECT_EQ(Current(), "none");
}

TEST_F(Seasons, WithFewerThanThreeRewardsClaimingGivesWhatThereIs) {
  EventSeasonDatabase& seasons = Load("bare,,,,,60,Song,0,0,0,\none,,,,,60,Song,0,0,0,Avatar-18\n");
  const UserDataModel& user = ProfileManager::Instance().UserData;
  const int frame = user.FrameID;
  seasons.ClaimEventSeasonRewards(*seasons.GetCurrentSeason());
  seasons.ClaimEventSeasonRewards(*seasons.GetCurrentSeason());
  EXPECT_EQ(user.AvatarID, 18);
  EXPECT_EQ(user.FrameID, frame);
  EXPECT_THAT(user.ListEventSeasonIdTaked, ElementsAre("bare", "one"));
}

TEST(CountdownTexts, RoundDownAndGiveWayToFinerUnits) {
  using Utils = EventSeasonUtils;
  // The bool allows finer units: 18000 seconds are 00d05h without it and 05h00m with it. Fractions
  // are dropped, less than zero counts as zero, and hours may take three digits.
  const std::tuple<TimerBase::DateTimeFormat, float, bool, const char*> cases[] = {
      {Utils::DateTimeToDayString, 90061, true, "01d01h"}, {Utils::DateTimeToDayString, 18000, false, "00d05h"},
      {Utils::DateTimeToDayString, 18000, true, "05h00m"}, {Utils::DateTimeToDayString, 65.9f, true, "01m05s"},
      {Utils::DateTimeToHourString, 3725, true, "01h02m"}, {Utils::DateTimeToHourString, 360000, false, "100h00m"},
      {Utils::DateTimeToHourString, 59, false, "00h00m"},  {Utils::DateTimeToMinuteString, -5, false, "00m00s"},
  };
  for (const auto& [format, seconds, lower, text] : cases) EXPECT_EQ(format(seconds, lower), text);
}

using SeasonWidgets = test::BlankPhone;

TEST_F(SeasonWidgets, ATimerCountsDownFinishesOnceAndCanStartAgain) {
  UITimer& timer = SeasonLayout::Timer(AddCanvas().Child("Timer").Center(280, 80), TimeFormat::HourNMinute, true);
  int finished = 0;
  timer.Setup(2, [&] { ++finished; });
  timer.Setup(-1, {});
  phone.Wait(0.5);
  EXPECT_TRUE(phone.Shows("00m01s"));
  phone.Wait(3);
  EXPECT_TRUE(phone.Shows("00m00s"));
  EXPECT_EQ(finished, 1);

  timer.Setup(1, [&] { ++finished; });
  phone.Step();
  // Showing a text of one's own stops the countdown, so the callback doesn't run a second time.
  timer.DisplayValue("Ended");
  phone.Wait(2);
  EXPECT_TRUE(phone.Shows("Ended"));
  EXPECT_EQ(finished, 1);

  // Near 604800 a float has steps of 0.0625 seconds, too coarse to subtract one short frame after
  // another. `ElapsedTime` gives the time left.
  const float week = 7 * kDay;
  timer.Setup(week, {});
  phone.Wait(2);
  EXPECT_NEAR(timer.ElapsedTime(), week - 2, 0.1);
  EXPECT_TRUE(phone.Shows("167h59m"));
}

TEST_F(SeasonWidgets, RewardsFlyToTheirTargetsInTurnWhileTouchesAreBlocked) {
  const ui::Box screen = AddCanvas();
  engine::Node& target = screen.Child("Target").Left(100).Top(100);
  const auto [collector, content] = SeasonLayout::RewardBoard(screen);
  kit::Button(content.Child("Claim").CenterX(300).Bottom(100), kit::Tone::Go, "Claim");
  std::string events;
  collector.CollectRewards({}, [&] { events += "nothing "; });

  std::vector<UI_SeasonRewardItem*> items;
  for (const std::string name : {"avatar ", "frame "}) {
    items.push_back(&SeasonLayout::RewardItem(content.Child("Slot"), name));
    items.back()->SetIcon(engine::Sprite::Load("UI/star"));
    items.back()->Setup(&target, [&events, name] { events += name; });
  }
  ASSERT_TRUE(phone.CanTap("Claim"));
  collector.CollectRewards(items, [&] { events += "done"; });
  EXPECT_FALSE(phone.CanTap("Claim"));
  // The target swells when a reward lands, which marks the moment after the first and before the
  // second.
  phone.WaitUntil([&] { return target.Scale().x > 1.1f; });
  EXPECT_EQ(events, "nothing avatar ");
  phone.Wait(2);
  EXPECT_EQ(events, "nothing avatar frame done");
  EXPECT_FLOAT_EQ(target.Scale().x, 1);
  const engine::Node& cover = *screen->Find("Cover");
  EXPECT_LT(engine::Length(cover.Child(1).WorldPosition() - target.WorldPosition()), 0.01f);

  // The rewards stay on the cover after they land. Switching the collector off and on removes them
  // and leaves the button free to tap.
  collector.SetActive(false);
  collector.SetActive(true);
  phone.Step();
  EXPECT_TRUE(phone.CanTap("Claim"));
  EXPECT_EQ(cover.ChildCount(), 0);
}

}  // namespace
}  // namespace sonarra
