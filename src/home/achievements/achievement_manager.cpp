/*
 * Builds the achievements from two resource files, feeds counts into them and writes their
 * progress to the profile as two JSON texts, one for the counts and one for the claimed and
 * unlocked flags. Initialize has to run first: it fills the model lists, and the tables hold
 * objects that work on those models in place. LogAchievement then raises a property, whose signals
 * may unlock an achievement and end in OnAchievementUnlocked. A claim marks the achievement, pays
 * its coins and saves.
 */
#include "home/achievements/achievement_manager.h"

#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"

namespace sonarra {

using engine::DateTime;

namespace {

template <class T>
T* Lookup(const AchievementManager::Table<T>& table, std::string_view id) {
  const auto found = table.find(id);
  return found == table.end() ? nullptr : found->second.get();
}

// Progress that can't be read counts as none.
template <class List>
List ReadSaved(const std::string& text) {
  return engine::FromJson<List>(text).value_or(List{});
}

bool WaitsToBeClaimed(const AchievementDataModel& data) { return data.IsUnlocked && !data.IsClaimed; }

}  // namespace

// The order matters. The lists are filled first, as the tables will point into them; properties
// come before the achievements, whose operators look them up; saved counts are written only when
// the operators are listening; and the daily reset comes last, or the restore would overwrite it.
void AchievementManager::Initialize() {
  LoadAchievementData(GameDataFilePath::ACHIEVEMENT_DATA);
  LoadPropertyDataFromJSON(GameDataFilePath::ACHIEVEMENT_PROPERTY);
  InitializeVariable();
  InitializeProperties(m_listProperties);
  InitializeAchievements(m_listAchievements);
  RestoreAchievementsUserData();
  CheckDailyAchievement();
}

void AchievementManager::LoadAchievementData(std::string_view path) {
  m_listAchievements =
      engine::Resources::LoadRecord<AchievementModelList>(path).value_or(AchievementModelList{}).ListAchievements;
  ProfileManager& profile = ProfileManager::Instance();
  // A profile without saved flags gets those of the definitions, so what follows reads one format
  // either way.
  if (profile.AchievementUserValue().empty()) {
    profile.SetAchievementUserValue(engine::ToJson(GetAchievemenetUserData(m_listAchievements)));
  }
  const auto saved = ReadSaved<AchievementUserModelList>(profile.AchievementUserValue());
  for (AchievementDataModel& definition : m_listAchievements) {
    // Going by the definitions ignores saved entries whose achievement is gone, and leaves a new
    // achievement with its own claimed flag.
    const AchievementUserModel* entry = FindBy(saved.ListAchievements, definition.ID, &AchievementUserModel::ID);
    if (entry) definition.Copy(*entry);
    // It is worked out again from the restored properties.
    definition.IsUnlocked = false;
  }
}

void AchievementManager::LoadPropertyDataFromJSON(std::string_view path) {
  m_listProperties = engine::Resources::LoadRecord<PropertyModelList>(path).value_or(PropertyModelList{}).ListProperty;
}

// Users go before what they use: the lists by tag before the owning tables, achievements before
// the operators they point to, and operators before the properties they refer to.
void AchievementManager::InitializeVariable() {
  m_achievementsByTagDic.clear();
  m_achievementsDic.clear();
  m_AchievementsIDs.clear();
  m_operatorsDic.clear();
  m_OperatorsIDs.clear();
  m_PropertiesByTagDic.clear();
  m_Properties.clear();
  m_PropertiesIDs.clear();
}

void AchievementManager::InitializeProperties(std::vector<PropertyModel>& list) {
  // By reference, because the Property keeps a reference to this model; one to a loop copy would
  // dangle.
  for (PropertyModel& model : list) AddAchievementProperty(model);
}

void AchievementManager::InitializeAchievements(std::vector<AchievementDataModel>& list) {
  for (AchievementDataModel& definition : list) AddAchievement(definition);
}

Property& AchievementManager::AddAchievementProperty(PropertyModel& model) {
  std::unique_ptr<Property>& property = m_Properties[model.ID];
  if (property) return *property;
  property = std::make_unique<Property>(model);
  m_PropertiesIDs.push_back(model.ID);
  m_PropertiesByTagDic[model.Tag].push_back(property.get());
  return *property;
}

void AchievementManager::AddAchievement(AchievementDataModel& definition) {
  std::unique_ptr<Achievement>& achievement = m_achievementsDic[definition.ID];
  if (achievement) return;
  achievement = Achievement::CreateAchievement(definition, *this);
  // Connected before the first try to unlock, so that an achievement met from the start is
  // announced. One without conditions isn't tried, since 0 met of 0 would pass.
  achievement->OnAchievementCompleted.Connect(*this, &AchievementManager::OnAchievementCompleted);
  m_AchievementsIDs.push_back(definition.ID);
  m_achievementsByTagDic[definition.Tag].push_back(achievement.get());
  // A target of 0 is met from the start, and no change of its property will say so.
  if (!definition.ListConditions.empty()) achievement->TryUnlockAchievement();
}

Operator* AchievementManager::AddOperator(OperatorModel& model) {
  // Equal conditions get equal ids and so share one operator: play_song with a target of 10 gives
  // "play_song10". The shared operator keeps the first model, including its IsSoloUse.
  model.ID = model.PropertyID + std::to_string(model.TargetValue);
  if (Operator* shared = Lookup(m_operatorsDic, model.ID)) return shared;
  Property* property = GetProperty(model.PropertyID);
  if (!property) return nullptr;
  m_OperatorsIDs.push_back(model.ID);
  return (m_operatorsDic[model.ID] = std::make_unique<Operator>(model, *property)).get();
}

void AchievementManager::RestoreAchievementsUserData() {
  const ProfileManager& profile = ProfileManager::Instance();
  if (profile.AchievementPropertiesValue().empty() || profile.AchievementUserValue().empty()) return;
  const auto saved = ReadSaved<PropertyModelList>(profile.AchievementPropertiesValue());
  for (const PropertyModel& model : m_listProperties) {
    const PropertyModel* entry = FindBy(saved.ListProperty, model.ID, &PropertyModel::ID);
    // A property with no saved entry starts from 0, not from its InitValue. The writes pass
    // through the signals, so achievements earned earlier unlock and are announced again here.
    SetPropertyValue(model.ID, entry ? entry->CurrentValue : 0);
  }
  StorePropertyValues();
}

void AchievementManager::StorePropertyValues() const {
  ProfileManager::Instance().SetAchievementPropertiesValue(engine::ToJson(PropertyModelList{GetAllPropertiesData()}));
}

void AchievementManager::SaveAchievementData() {
  ProfileManager& profile = ProfileManager::Instance();
  StorePropertyValues();
  // The achievements set their flags in m_listAchievements itself, so the list is current. Both
  // texts are set before the profile is saved, to keep counts and flags in step.
  profile.SetAchievementUserValue(engine::ToJson(GetAchievemenetUserData(m_listAchievements)));
  profile.SaveLocalUserData();
}

void AchievementManager::LogAchievement(std::string_view propertyId, int value, bool saveData) {
  // Before Initialize no property is known, and a save would write empty lists over the player's progress.
  if (!GetProperty(propertyId)) return;
  IncreaseAchievementProperty(propertyId, value);
  if (saveData) SaveAchievementData();
}

void AchievementManager::IncreaseAchievementProperty(std::string_view id, int value) {
  // A negative value can make a condition undone, but an unlocked achievement stays unlocked.
  if (Property* property = GetProperty(id)) property->SetValue(property->Value() + value);
}

void AchievementManager::SetPropertyValue(std::string_view id, int value) {
  if (Property* property = GetProperty(id)) property->SetValue(value);
}

void AchievementManager::ClaimAchievement(const AchievementDataModel& definition) {
  // The caller's definition may be a copy from before an earlier claim.
  const Achievement* achievement = GetAchievement(definition.ID);
  if (!achievement || achievement->Data().IsClaimed) return;
  // Marked before the coins are paid, so a claim made in response to the payment finds it claimed
  // and pays nothing.
  MarkAchievementAsClaimed(definition.ID);
  ProfileManager& profile = ProfileManager::Instance();
  for (const RewardDataModel& reward : definition.ListReward) {
    if (reward.Type != RewardType::Coin) continue;
    profile.CurrencyCoinEarn(reward.Value, ProfileManager::CURRENCY_ACHIEVEMENT, profile.Level());
  }
  PostEvent(ZBEventID::AchievementDisplayStatus);
  SaveAchievementData();
}

void AchievementManager::MarkAchievementAsClaimed(std::string_view id) {
  if (Achievement* achievement = GetAchievement(id)) achievement->Data().IsClaimed = true;
}

void AchievementManager::MarkAchievementAsUnlocked(std::string_view id) {
  // Sets the flag alone: no signal is sent and nothing is saved.
  if (Achievement* achievement = GetAchievement(id)) achievement->Data().IsUnlocked = true;
}

void AchievementManager::CheckDailyAchievement() {
  const auto lastCheck = DateTime::FromText(engine::Prefs::GetString(ZBPlayerPrefsDefine::DAILY_ACHIEVEMENTS));
  // Calendar days count, not hours: after a check at 23:50, one at 00:10 starts a new day. A
  // stored date in the future, as after the clock was set back, resets nothing.
  if (lastCheck && lastCheck->Date() >= DateTime::Today()) return;
  engine::Prefs::SetString(ZBPlayerPrefsDefine::DAILY_ACHIEVEMENTS, DateTime::Now().ToText());
  // Without an earlier check there is no past day to clear, so only the time is noted.
  if (!lastCheck) return;
  ResetAchievementsByTag(AchievementTag::Daily);
  // Otherwise a second start today would bring yesterday's progress back.
  SaveAchievementData();
}

void AchievementManager::ResetAchievementsByTag(AchievementTag tag) {
  // This also resets the properties that these achievements watch, and so moves other achievements
  // on the same properties.
  for (Achievement* achievement : m_achievementsByTagDic[tag]) achievement->Reset();
}

void AchievementManager::ResetPropertiesByTag(AchievementTag tag) {
  // Writes the counts back but clears no unlocked or claimed flag.
  for (Property* property : m_PropertiesByTagDic[tag]) property->Reset();
}

Achievement* AchievementManager::GetAchievement(std::string_view id) const { return Lookup(m_achievementsDic, id); }

std::vector<AchievementDataModel> AchievementManager::GetAchievementData() const {
  std::vector<AchievementDataModel> list;
  // Goes by the id list, as the table itself is sorted by id. Ids are added together with their
  // table entry, so the lookup can't be null.
  for (const std::string& id : m_AchievementsIDs) list.push_back(GetAchievement(id)->Data());
  return list;
}

std::vector<AchievementDataModel> AchievementManager::GetAchievementData(AchievementTag tag) const {
  std::vector<AchievementDataModel> list = GetAchievementData();
  std::erase_if(list, [tag](const AchievementDataModel& data) { return data.Tag != tag; });
  return list;
}

float AchievementManager::GetAchievementProgress(std::string_view id) const {
  const Achievement* achievement = GetAchievement(id);
  return achievement ? achievement->GetCurrentProgress() : 0;
}

std::optional<std::string> AchievementManager::GetAchievementProgressString(std::string_view id) const {
  const Achievement* achievement = GetAchievement(id);
  return achievement ? std::optional(achievement->GetProgressString()) : std::nullopt;
}

Property* AchievementManager::GetProperty(std::string_view id) const { return Lookup(m_Properties, id); }

int AchievementManager::GetPropertyValue(std::string_view id) const {
  const Property* property = GetProperty(id);
  return property ? property->Value() : -1;
}

std::vector<PropertyModel> AchievementManager::GetAllPropertiesData() const {
  std::vector<PropertyModel> list;
  for (const std::string& id : m_PropertiesIDs) list.push_back(GetProperty(id)->Data());
  return list;
}

AchievementUserModelList AchievementManager::GetAchievemenetUserData(const std::vector<AchievementDataModel>& list) {
  AchievementUserModelList user;
  // The values must follow the member order of AchievementUserModel; the two flags would swap
  // without a compile error.
  for (const AchievementDataModel& data : list)
    user.ListAchievements.push_back({data.ID, data.IsClaimed, data.IsUnlocked});
  return user;
}

// Also true when nothing is unlocked, or when there are no achievements.
bool AchievementManager::IsAchievementCompletedHasClaimed() const {
  return std::ranges::none_of(GetAchievementData(), WaitsToBeClaimed);
}

bool AchievementManager::IsAchievementCompletedHasClaimed(AchievementTag tag) const {
  return std::ranges::none_of(GetAchievementData(tag), WaitsToBeClaimed);
}

}  // namespace sonarra
