#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/signal.h"
#include "home/achievements/achievement_records.h"

// The three links from a count to a reward: a Property tells its Operators, and they tell their Achievements. Each
// works on its model in place, so the model must outlive it.
namespace sonarra {

class AchievementManager;

// A named counter.
class Property {
 public:
  explicit Property(PropertyModel& data) : m_Data(data) {}
  // With a model of its own.
  Property(std::string id, int initialValue, int value);

  const PropertyModel& Data() const { return m_Data; }
  const std::string& ID() const { return m_Data.ID; }
  void SetID(std::string id) { m_Data.ID = std::move(id); }
  int InitialValue() const { return m_Data.InitValue; }
  void SetInitialValue(int value) { m_Data.InitValue = value; }
  int Value() const { return m_Data.CurrentValue; }
  void SetValue(int value);
  void Reset() { SetValue(InitialValue()); }

  // On every write, also of the same value.
  engine::Signal<Property&> OnValueChanged;

 private:
  std::unique_ptr<PropertyModel> m_ownData;
  PropertyModel& m_Data;
};

// One condition: a property reaching a target. Achievements with the same property and target share it.
class Operator : public engine::Object {
 public:
  using Callback = std::function<void(Operator&)>;

  Operator(const OperatorModel& data, Property& property);

  const OperatorModel& Data() const { return m_data; }
  const std::string& ID() const { return m_data.ID; }
  const std::string& PropertyID() const { return m_data.PropertyID; }
  int TargetValue() const { return m_data.TargetValue; }
  bool IsSoloUse() const { return m_data.IsSoloUse; }
  int CurrentValue() const { return m_currentValue; }
  bool IsCompleted() const { return m_isCompleted; }

  void SetOperatorCompleteCallBack(engine::Object& owner, Callback action) { Listen(OnOperatorDone, owner, action); }
  void SetOperatorUndoneCallback(engine::Object& owner, Callback action) { Listen(OnOperatorUndone, owner, action); }
  void OnPropertyValueChanged(Property& property);
  void MarkDone();
  void MarkUndone();
  // Resets the property too, for all who watch it.
  void Reset();

  engine::Signal<Operator&> OnOperatorDone;
  engine::Signal<Operator&> OnOperatorUndone;

 private:
  void Listen(engine::Signal<Operator&>& event, engine::Object& owner, const Callback& action) const;

  const OperatorModel& m_data;
  Property& m_property;
  int m_currentValue = 0;
  bool m_isCompleted;
};

// Unlocked once all of its conditions are met, and from then on until it is reset.
class Achievement : public engine::Object {
 public:
  static std::unique_ptr<Achievement> CreateAchievement(AchievementDataModel& data, AchievementManager& manager);

  Achievement(AchievementDataModel& data, AchievementManager& manager) : m_manager(manager), m_data(data) {}

  AchievementDataModel& Data() const { return m_data; }
  const std::string& ID() const { return m_data.ID; }
  const std::string& DisplayName() const { return m_data.Title; }
  const std::string& Description() const { return m_data.Description; }
  bool IsUnlocked() const { return m_data.IsUnlocked; }
  int NumOperatorCompleted() const { return m_operatorCompleted; }

  // Stops at a condition on an unknown property, and then the achievement can never be unlocked.
  void Initialize();
  void TryUnlockAchievement();
  void OnOperatorCompleted(Operator&) { TryUnlockAchievement(); }
  void OnOperatorUndone(Operator&) {}
  // From 0 to 1, with an equal share for each condition.
  float GetCurrentProgress() const;
  // Such as "3/10".
  std::string GetProgressString() const;
  void Reset();

  engine::Signal<Achievement&> OnAchievementCompleted;

 private:
  AchievementManager& m_manager;
  AchievementDataModel& m_data;
  // The models lie in one list, so this is the order of the conditions.
  std::map<const OperatorModel*, Operator*> m_operatorsDic;
  int m_totalOperator = 0;
  int m_operatorCompleted = 0;
};

}  // namespace sonarra
