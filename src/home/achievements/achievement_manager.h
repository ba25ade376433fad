#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/singleton_mono.h"
#include "home/achievements/achievement.h"

namespace sonarra {

// Counts the player's deeds towards the achievements, and keeps the progress in the profile. Every operation ignores
// an id that it doesn't know.
class AchievementManager : public SingletonMono<AchievementManager> {
 public:
  template <class T>
  using Table = std::map<std::string, std::unique_ptr<T>, std::less<>>;

  // Builds everything anew from the definitions and the profile, and starts a new day if one has come.
  void Initialize();
  // Null when its property is unknown.
  Operator* AddOperator(OperatorModel& model);

  void LogAchievement(std::string_view propertyId, int value, bool saveData);
  void IncreaseAchievementProperty(std::string_view id, int value);
  void SetPropertyValue(std::string_view id, int value);
  void SaveAchievementData();

  // Pays its coins, once. Whether it is unlocked is the caller's to check.
  void ClaimAchievement(const AchievementDataModel& definition);
  void MarkAchievementAsClaimed(std::string_view id);
  void MarkAchievementAsUnlocked(std::string_view id);

  void CheckDailyAchievement();
  void ResetAchievementsByTag(AchievementTag tag);
  void ResetPropertiesByTag(AchievementTag tag);

  // Lists are in the order of the definitions.
  Achievement* GetAchievement(std::string_view id) const;
  std::vector<AchievementDataModel> GetAchievementData() const;
  std::vector<AchievementDataModel> GetAchievementData(AchievementTag tag) const;
  float GetAchievementProgress(std::string_view id) const;
  std::optional<std::string> GetAchievementProgressString(std::string_view id) const;
  Property* GetProperty(std::string_view id) const;
  // -1 for an unknown one.
  int GetPropertyValue(std::string_view id) const;
  std::vector<PropertyModel> GetAllPropertiesData() const;
  static AchievementUserModelList GetAchievemenetUserData(const std::vector<AchievementDataModel>& list);
  // False while an unlocked achievement waits to be claimed.
  bool IsAchievementCompletedHasClaimed() const;
  bool IsAchievementCompletedHasClaimed(AchievementTag tag) const;
  // Achievements unlock as their properties change, so a sweep has nothing to find.
  static std::vector<Achievement*> CheckAllAchievements() { return {}; }

  const Table<Achievement>& AchievementsDic() const { return m_achievementsDic; }
  const Table<Operator>& OperatorsDic() const { return m_operatorsDic; }
  const Table<Property>& PropertiesDic() const { return m_Properties; }

  engine::Signal<Achievement&> OnAchievementUnlocked;

 private:
  void LoadAchievementData(std::string_view path);
  void LoadPropertyDataFromJSON(std::string_view path);
  void InitializeVariable();
  void InitializeProperties(std::vector<PropertyModel>& list);
  void InitializeAchievements(std::vector<AchievementDataModel>& list);
  Property& AddAchievementProperty(PropertyModel& model);
  void AddAchievement(AchievementDataModel& definition);
  void RestoreAchievementsUserData();
  void StorePropertyValues() const;
  void OnAchievementCompleted(Achievement& achievement) { OnAchievementUnlocked.Emit(achievement); }

  // The tables below point into these two.
  std::vector<PropertyModel> m_listProperties;
  std::vector<AchievementDataModel> m_listAchievements;

  std::vector<std::string> m_PropertiesIDs;
  Table<Property> m_Properties;
  std::map<AchievementTag, std::vector<Property*>> m_PropertiesByTagDic;
  std::vector<std::string> m_OperatorsIDs;
  Table<Operator> m_operatorsDic;
  std::vector<std::string> m_AchievementsIDs;
  Table<Achievement> m_achievementsDic;
  std::map<AchievementTag, std::vector<Achievement*>> m_achievementsByTagDic;
};

}  // namespace sonarra
