#pragma once

#include <string>
#include <vector>

#include "core/config/small_records.h"

// The definitions in the resources, and the progress in the profile. The names are the keys of both.
namespace sonarra {

enum class AchievementTag { Daily = 0, Once = 1 };

// The ids of the counted properties.
struct AchievementID {
  static constexpr char PLAY_SONG[] = "play_song";
  static constexpr char REVIVE[] = "revive";
  static constexpr char UNLOCK_SONG[] = "unlock_song";
  static constexpr char GET_STAR[] = "get_star";
  static constexpr char DAILY_3_STAR[] = "daily_3_star";
  static constexpr char DAILY_PLAY_SONG[] = "daily_play_song";
  static constexpr char DAILY_UNLOCK_SONG[] = "daily_unlock_song";
  static constexpr char DAILY_REVIVE[] = "daily_revive";
  static constexpr char LOGIN_FACEBOOK[] = "login_facebook";
};

struct PropertyModel {
  std::string ID;
  int CurrentValue = 0;
  int InitValue = 0;
  AchievementTag Tag = AchievementTag::Daily;
  RECORD_FIELDS(ID, CurrentValue, InitValue, Tag)

  void Copy(const PropertyModel& other) { *this = other; }
};

struct PropertyModelList {
  std::vector<PropertyModel> ListProperty;
  RECORD_FIELDS(ListProperty)
};

struct OperatorModel {
  std::string ID;  // filled in at load: the property's id, then the target
  std::string PropertyID;
  int TargetValue = 0;
  // Reports only to the first achievement that has this condition.
  bool IsSoloUse = false;
  RECORD_FIELDS(ID, PropertyID, TargetValue, IsSoloUse)
};

struct AchievementUserModel {
  std::string ID;
  bool IsClaimed = false;
  bool IsUnlocked = false;
  RECORD_FIELDS(ID, IsClaimed, IsUnlocked)
};

struct AchievementUserModelList {
  std::vector<AchievementUserModel> ListAchievements;
  RECORD_FIELDS(ListAchievements)
};

struct AchievementDataModel {
  std::string ID;
  std::string AchievementListID;
  std::string Title;
  std::string Description;
  std::string Icon;
  std::vector<OperatorModel> ListConditions;
  std::vector<RewardDataModel> ListReward;
  bool IsClaimed = false;
  bool IsUnlocked = false;
  AchievementTag Tag = AchievementTag::Daily;
  RECORD_FIELDS(ID, AchievementListID, Title, Description, Icon, ListConditions, ListReward, IsClaimed, IsUnlocked, Tag)

  void Copy(const AchievementUserModel& saved) {
    ID = saved.ID;
    IsClaimed = saved.IsClaimed;
    IsUnlocked = saved.IsUnlocked;
  }

  // Leaves the texts, the icon and the tag.
  void Copy(const AchievementDataModel& other) {
    Copy(AchievementUserModel{other.ID, other.IsClaimed, other.IsUnlocked});
    ListConditions = other.ListConditions;
    ListReward = other.ListReward;
  }
};

struct AchievementModelList {
  std::vector<AchievementDataModel> ListAchievements;
  RECORD_FIELDS(ListAchievements)
};

struct AchievementRewardModel {
  std::string type;
  int value = 0;
  RECORD_FIELDS(type, value)
};

}  // namespace sonarra
