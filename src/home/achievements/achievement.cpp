/*
 * Turns changes of a count into unlocked achievements. A write to a property is signalled to its
 * operators; an operator compares the value with its target and signals when it crosses it; the
 * achievement then recounts its conditions and, once all are met, marks its model unlocked and
 * emits.
 */
#include "home/achievements/achievement.h"

#include <fmt/core.h>

#include <algorithm>

#include "home/achievements/achievement_manager.h"

namespace sonarra {

Property::Property(std::string id, int initialValue, int value)
    : m_ownData(std::make_unique<PropertyModel>()), m_Data(*m_ownData) {
  SetID(std::move(id));
  SetInitialValue(initialValue);
  SetValue(value);
}

void Property::SetValue(int value) {
  m_Data.CurrentValue = value;
  OnValueChanged.Emit(*this);
}

// The count starts at 0 and isn't read from the property, so it catches up at the property's next
// write.
Operator::Operator(const OperatorModel& data, Property& property)
    : m_data(data), m_property(property), m_isCompleted(data.TargetValue == 0) {
  property.OnValueChanged.Connect(*this, &Operator::OnPropertyValueChanged);
}

void Operator::Listen(engine::Signal<Operator&>& event, engine::Object& owner, const Callback& action) const {
  // A solo operator takes a listener only while the signal has none; done and undone are checked
  // separately.
  if (action && (!IsSoloUse() || event.IsEmpty())) event.Connect(owner, action);
}

void Operator::OnPropertyValueChanged(Property& property) {
  m_currentValue = property.Value();
  m_currentValue >= TargetValue() ? MarkDone() : MarkUndone();
}

void Operator::MarkDone() {
  // The flag changes before the signal goes out, because the achievement counts IsCompleted while
  // handling it.
  if (!std::exchange(m_isCompleted, true)) OnOperatorDone.Emit(*this);
}

void Operator::MarkUndone() {
  if (std::exchange(m_isCompleted, false)) OnOperatorUndone.Emit(*this);
}

void Operator::Reset() {
  // Without this, a condition that the initial value meets would stay done and send no new signal.
  MarkUndone();
  m_property.Reset();
}

std::unique_ptr<Achievement> Achievement::CreateAchievement(AchievementDataModel& data, AchievementManager& manager) {
  auto achievement = std::make_unique<Achievement>(data, manager);
  if (!data.IsUnlocked) achievement->Initialize();
  return achievement;
}

void Achievement::Initialize() {
  m_operatorsDic.clear();
  m_operatorCompleted = 0;
  // Set to the full number before the loop: if the second of two conditions has no property, at
  // most 1 of 2 can be met.
  m_totalOperator = static_cast<int>(m_data.ListConditions.size());
  for (OperatorModel& condition : m_data.ListConditions) {
    Operator* added = m_manager.AddOperator(condition);
    if (!added) return;
    added->SetOperatorCompleteCallBack(*this, [this](Operator& done) { OnOperatorCompleted(done); });
    added->SetOperatorUndoneCallback(*this, [this](Operator& undone) { OnOperatorUndone(undone); });
    m_operatorsDic[&condition] = added;
  }
}

void Achievement::TryUnlockAchievement() {
  m_operatorCompleted = static_cast<int>(
      std::ranges::count_if(m_operatorsDic, [](const auto& entry) { return entry.second->IsCompleted(); }));
  if (m_operatorCompleted != m_totalOperator) return;
  m_data.IsUnlocked = true;
  OnAchievementCompleted.Emit(*this);
}

float Achievement::GetCurrentProgress() const {
  float progress = 0;
  for (const auto& [model, condition] : m_operatorsDic) {
    // A target of 0 counts as met, which also avoids dividing by it. One condition met and one at
    // 3 of 10 give (1 + 0.3) / 2 = 0.65.
    const bool isMet = condition->IsCompleted() || condition->TargetValue() == 0;
    progress +=
        (isMet ? 1 : static_cast<float>(condition->CurrentValue()) / condition->TargetValue()) / m_totalOperator;
  }
  return progress;
}

std::string Achievement::GetProgressString() const {
  std::int64_t current = 0;
  std::int64_t target = 0;
  for (const auto& [model, condition] : m_operatorsDic) {
    current += condition->CurrentValue();
    target += condition->TargetValue();
  }
  // Only the sum is capped: values of 12 and 0 for targets of 10 and 5 give "12/15".
  return fmt::format("{}/{}", std::min(current, target), target);
}

void Achievement::Reset() {
  // Cleared before the resets below, since initial values that meet all conditions unlock it again
  // at once, and that must stand.
  m_data.IsUnlocked = m_data.IsClaimed = false;
  // All are undone first, or a condition that its initial value meets would unlock this again on the others' old state.
  for (const auto& [model, condition] : m_operatorsDic) condition->MarkUndone();
  for (const auto& [model, condition] : m_operatorsDic) condition->Reset();
}

}  // namespace sonarra
