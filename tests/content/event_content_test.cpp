/*
 * Reads the event season table and the achievement list from their data files and holds every
 * entry against the databases and the manager that use it at run time. The season test resolves
 * reward ids through the profile and theme databases. The achievement test feeds target values
 * into the manager and expects the goal to unlock. Failures name the entry through its traced id.
 */
#include <set>

#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "engine/data/resources.h"
#include "home/achievements/achievement_manager.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "home/seasons/event_season_database.h"
#include "home/seasons/event_season_utils.h"
#include "support/blank_phone.h"

namespace sonarra {
namespace {

using EventContent = test::BlankPhone;

TEST_F(EventContent, EverySeasonHasAnIconAndThreeRewardsWorthHaving) {
  const auto columns = CSVReader::ReadVerticalData<std::string>(GameDataFilePath::EVENT_SEASON_DATA).value();
  const std::vector<EventSeasonModel> seasons = EventSeasonUtils::FormatVerticalDataToEventSeason(columns);
  ASSERT_FALSE(seasons.empty());
  std::set<std::string> ids;
  for (const EventSeasonModel& season : seasons) {
    SCOPED_TRACE(season.ID);
    // The second member of the result is false when the id is already in the set, so a repeated
    // season id fails here.
    EXPECT_TRUE(ids.insert(season.ID).second);
    EXPECT_TRUE(EventSeasonDatabase::Instance().GetSeasonIcon(season.ID));
    EXPECT_GT(season.Duration, 0);
    // This has to stop the test, because the lines below index Rewards by slot and would read past
    // the end of a shorter list.
    ASSERT_EQ(season.Rewards.size(), EventSeasonModel::kRewardSlots);
    // An unknown id gives the first entry, which is free.
    const UserProfileDatabase& items = UserProfileDatabase::Instance();
    EXPECT_EQ(items.GetAvatar(season.Rewards[EventSeasonModel::kAvatar].Value).Price, UserProfilePrice::EventSeason);
    EXPECT_EQ(items.GetFrame(season.Rewards[EventSeasonModel::kFrame].Value).Price, UserProfilePrice::EventSeason);
    EXPECT_FALSE(ThemesInGameDatabase::Instance().GetThemes(season.Rewards[EventSeasonModel::kTheme].Value).IsFree());
  }
}

TEST_F(EventContent, EveryAchievementCanBeEarnedAndPays) {
  const auto defined = engine::Resources::LoadRecord<AchievementModelList>(GameDataFilePath::ACHIEVEMENT_DATA).value();
  ASSERT_FALSE(defined.ListAchievements.empty());
  AchievementManager& manager = AchievementManager::Instance();
  manager.Initialize();
  EXPECT_EQ(manager.AchievementsDic().size(), defined.ListAchievements.size());
  EXPECT_TRUE(manager.IsAchievementCompletedHasClaimed());

  for (const AchievementDataModel& goal : defined.ListAchievements) {
    SCOPED_TRACE(goal.ID);
    EXPECT_TRUE(engine::Sprite::Find(goal.Icon));
    // Other rewards may stand beside the coins; one entry of type Coin is enough.
    EXPECT_TRUE(FindBy(goal.ListReward, RewardType::Coin, &RewardDataModel::Type));
    for (const OperatorModel& condition : goal.ListConditions) {
      const Property* property = manager.GetProperty(condition.PropertyID);
      ASSERT_TRUE(property);
      // The daily reset clears every property of a daily achievement.
      EXPECT_EQ(property->Data().Tag, goal.Tag);
      // Properties are set to exactly the target, so a condition that needs more than its own
      // target value would leave the goal locked. Goals share one manager and may share a
      // property, which is why the unlock check follows directly, before a later goal can
      // overwrite the value.
      manager.SetPropertyValue(condition.PropertyID, condition.TargetValue);
    }
    EXPECT_TRUE(manager.GetAchievement(goal.ID)->IsUnlocked());
  }
}

}  // namespace
}  // namespace sonarra
