/*
 * Plays a lucky draw as a chain of timed steps. ResetAllStates picks the looks and freezes the
 * three animators at their start; ClickGet releases the lever and the pile, then one timer starts
 * the claw and a second runs the reward action. The colour is fixed at the reset, so ClickGet can
 * return it before the show begins.
 */
#include "home/holiday/claw_machine.h"

#include "engine/random.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"

namespace sonarra {

using engine::Random;

namespace {

void HoldAtStart(engine::Animator& animator, std::string_view clip) {
  animator.SetTimeScale(0);
  animator.Play(clip);
}

int RandomIndex(const auto& list) { return Random::Range(0, static_cast<int>(list.size())); }

}  // namespace

void ClawMachine::Init(std::function<void()> onTakeReward) {
  m_onTakeReward = std::move(onTakeReward);
  ResetAllStates();
}

void ClawMachine::ResetAllStates() {
  HoldAtStart(*getAnim, GET_ANIMATION_STATE);

  shuffleAnim->SetSkin(SHUFFLE_SKIN + std::to_string(Random::Range(1, kShuffleSkins + 1)));
  HoldAtStart(*shuffleAnim, SHUFFLE_ANIMATION_STATE);

  // One index serves both lists, so the returned name and the fetched egg agree: 2 gives "do" and
  // hook-egg-r.
  const int color = RandomIndex(HOOK_COLORS);
  m_eggSkinName = EGG_COLORS[color];
  hookAnim->SetSkin(std::string(HOOK_SKIN) + HOOK_COLORS[color]);
  HoldAtStart(*hookAnim, std::string(HOOK_ANIMATION_STATE) + HOOK_STATES[RandomIndex(HOOK_STATES)]);
}

std::string ClawMachine::ClickGet() {
  getAnim->SetTimeScale(1);
  shuffleAnim->SetTimeScale(1);
  tween::DelayedCall(*this, shuffleDuration, [this] { OnCompleteShuffleAnimation(); }).Unscaled();
  return m_eggSkinName;
}

void ClawMachine::OnCompleteShuffleAnimation() {
  hookAnim->SetTimeScale(1);
  tween::DelayedCall(*this, hookDuration, [this] { OnCompleteHookAnimation(); }).Unscaled();
}

void ClawMachine::OnCompleteHookAnimation() {
  // A copy, as the action may call Init.
  if (const auto onTakeReward = m_onTakeReward) onTakeReward();
}

}  // namespace sonarra
