/*
 * Feeds made-up goals to the achievement manager and checks what unlocks, how progress is counted,
 * what a claim pays and what survives a restart. Define() puts the goals in place of the shipped
 * JSON resource, so they pass through the normal loading code, and records unlocks in the order
 * they happen. The tests then move property values with LogAchievement(), which adds, or
 * SetPropertyValue(), which overwrites. The manager takes up its goals and the stored progress in
 * Initialize(), so that call has to follow each restart.
 */
#include <gmock/gmock.h>

#include "core/catalogue/game_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "home/achievements/achievement_manager.h"
#include "support/bare_game.h"
#include "support/fake_files.h"

namespace sonarra {
namespace {

using enum AchievementTag;
using testing::ElementsAre;

// The manager keys a condition by its property and target run together, as in play_song10, so two
// goals built with the same pair share one condition.
OperatorModel When(const char* property, int target, bool solo = false) { return {"", property, target, solo}; }

// The reward is the same for each goal, so one payment shows up as exactly 30 more coins.
AchievementDataModel Goal(const char* id, std::vector<OperatorModel> conditions, AchievementTag tag = Once) {
  return {.ID = id,
          .ListConditions = std::move(conditions),
          .ListReward = {{RewardType::Coin, "", 30}, {RewardType::Life, "", 5}},
          .Tag = tag};
}

// With the shipped properties.
struct Achievements : testing::Test, engine::Object {
  static AchievementManager& Manager() { return AchievementManager::Instance(); }
  static AchievementDataModel Data(const char* id) { return Manager().GetAchievement(id)->Data(); }

  void Define(std::vector<AchievementDataModel> goals) {
    phone.Files().ReplaceResource("Database/Achievement.json", engine::ToJson(AchievementModelList{std::move(goals)}));
    // Connected before Initialize() because a goal whose target is already met, such as a target
    // of 0, unlocks during loading and would otherwise be missed.
    Manager().OnAchievementUnlocked.Connect(*this, [this](Achievement& goal) { unlocked.push_back(goal.ID()); });
    Manager().Initialize();
  }

  void Restart() {
    phone.Wait(1);
    phone.RestartToHome();
    Manager().Initialize();
  }

  test::BareGame phone;
  std::vector<std::string> unlocked;
};

TEST_F(Achievements, ASharedConditionTellsAllUnlessItIsForSoloUse) {
  // The second "a" would be met by a single play, yet nothing is unlocked after nine: a repeated
  // ID is passed over. "late" has the same condition as "solo", which keeps it to itself, and
  // "broken" stays locked because one of its properties does not exist.
  Define({Goal("a", {When("play_song", 10)}), Goal("b", {When("play_song", 10)}), Goal("a", {When("play_song", 1)}),
          Goal("solo", {When("revive", 1, true)}), Goal("late", {When("revive", 1)}),
          Goal("broken", {When("revive", 2), When("unknown", 1)})});
  Manager().LogAchievement("play_song", 9, false);
  EXPECT_TRUE(unlocked.empty());
  Manager().LogAchievement("play_song", 1, false);
  Manager().LogAchievement("revive", 2, false);
  EXPECT_THAT(unlocked, ElementsAre("a", "b", "solo"));
  EXPECT_EQ(Manager().OperatorsDic().size(), 3u);

  // Taking the value back reopens the condition, but the goal it has unlocked stays unlocked.
  Manager().SetPropertyValue("play_song", 0);
  EXPECT_FALSE(Manager().OperatorsDic().at("play_song10")->IsCompleted());
  EXPECT_TRUE(Data("a").IsUnlocked);
}

TEST_F(Achievements, ProgressIsSharedOutAmongTheConditions) {
  Define({Goal("two", {When("play_song", 10), When("revive", 10)}), Goal("free", {When("get_star", 0)}),
          Goal("half", {When("get_star", 0), When("unlock_song", 4)}), Goal("empty", {})});
  EXPECT_THAT(unlocked, ElementsAre("free"));
  // One of the two conditions is met and the other stands at 0 of 4, so their mean is 0.5.
  EXPECT_FLOAT_EQ(Manager().GetAchievementProgress("half"), 0.5f);
  EXPECT_FLOAT_EQ(Manager().GetAchievementProgress("empty"), 0);

  Manager().SetPropertyValue("play_song", 5);
  Manager().SetPropertyValue("revive", 10);
  // The fraction is the mean of 5/10 and 10/10, while the text adds up the counts: 5 + 10 out of
  // 10 + 10.
  EXPECT_FLOAT_EQ(Manager().GetAchievementProgress("two"), 0.75f);
  EXPECT_EQ(Manager().GetAchievementProgressString("two"), "15/20");
  // The 30 plays count as 10, their target, so a surplus cannot make up for another condition.
  Manager().SetPropertyValue("play_song", 30);
  EXPECT_EQ(Manager().GetAchievementProgressString("two"), "20/20");

  EXPECT_EQ(Manager().GetPropertyValue("unknown"), -1);
  EXPECT_EQ(Manager().GetAchievementProgressString("unknown"), std::nullopt);
}

TEST_F(Achievements, PayTheirCoinsOnceAlsoAcrossARestart) {
  Define({Goal("a", {When("play_song", 2)}), Goal("b", {When("play_song", 1)}, Daily)});
  const int coins = ProfileManager::Instance().Coin();
  const test::EventCount notices(ZBEventID::AchievementDisplayStatus);
  Manager().LogAchievement("play_song", 2, true);
  // This copy is taken before the claim, so its own claimed mark is out of date in the later
  // calls. The manager has to go by its own record, or the repeated claims would pay again.
  const AchievementDataModel a = Data("a");
  Manager().ClaimAchievement(a);
  Manager().ClaimAchievement(a);
  Manager().ClaimAchievement(Goal("unknown", {}));
  EXPECT_EQ(notices.count, 1);

  Restart();
  Manager().ClaimAchievement(a);
  EXPECT_EQ(ProfileManager::Instance().Coin(), coins + 30);
  // "b" is unlocked but not claimed, so the answer is yes for Once alone and no when the daily
  // goal counts too.
  EXPECT_TRUE(Manager().IsAchievementCompletedHasClaimed(Once));
  EXPECT_FALSE(Manager().IsAchievementCompletedHasClaimed());
}

TEST_F(Achievements, DailyOnesStartOverOnANewCalendarDayForGood) {
  // The clock starts an hour before the year ends. Two hours later the date is new although far
  // less than a day has passed, and the day and month numbers have fallen instead of risen.
  phone.SkipAhead((engine::DateTime(2026, 12, 31, 23) - engine::DateTime::Now()).TotalSeconds());
  Define({Goal("daily", {When("daily_revive", 0), When("daily_play_song", 3)}, Daily),
          Goal("once", {When("play_song", 3)})});
  Manager().LogAchievement("daily_play_song", 3, true);
  Manager().LogAchievement("play_song", 3, true);
  Manager().ClaimAchievement(Data("daily"));
  Restart();
  EXPECT_TRUE(Data("daily").IsClaimed);

  phone.SkipAhead(2 * 3600);
  // The second start falls on the same day as the first, when no reset is due any more, so the
  // cleared state has to come from storage.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_FALSE(Data("daily").IsClaimed);
    EXPECT_FALSE(Data("daily").IsUnlocked);
    EXPECT_EQ(Manager().GetPropertyValue("daily_play_song"), 0);
    EXPECT_TRUE(Data("once").IsUnlocked);
  }
}

TEST_F(Achievements, AnUnreadableDateResetsNothingAndUnreadableProgressIsNone) {
  Define({Goal("daily", {When("daily_play_song", 1)}, Daily)});
  Manager().LogAchievement("daily_play_song", 1, true);
  Manager().ClaimAchievement(Data("daily"));
  engine::Prefs::SetString(ZBPlayerPrefsDefine::DAILY_ACHIEVEMENTS, "yesterday");
  Manager().Initialize();
  EXPECT_TRUE(Data("daily").IsClaimed);

  ProfileManager::Instance().SetAchievementUserValue("{broken");
  // This is valid JSON of the wrong shape, an array in place of an object, and has to count as no
  // progress just like the text that does not parse.
  ProfileManager::Instance().SetAchievementPropertiesValue("[1]");
  Manager().Initialize();
  EXPECT_FALSE(Data("daily").IsClaimed);
  EXPECT_EQ(Manager().GetPropertyValue("daily_play_song"), 0);
}

TEST_F(Achievements, StartOnlyWithAReloadAndLeaveTheProfileAloneUntilThen) {
  ProfileManager::Instance().SetAchievementPropertiesValue(R"({"ListProperty":[{"ID":"revive","CurrentValue":4}]})");
  // Nothing is loaded yet at this point. If this call saved its own count, the stored 4 would be
  // lost before the reload could read it.
  Manager().LogAchievement("revive", 1, true);
  EXPECT_TRUE(Manager().GetAchievementData().empty());
  GameManager::Instance().ReloadGame();
  EXPECT_EQ(Manager().GetPropertyValue("revive"), 4);
}

}  // namespace
}  // namespace sonarra
