#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace sonarra {

// The show around a lucky draw: the lever is pulled, the eggs tumble, and the claw fetches one.
class ClawMachine : public engine::Component {
 public:
  static constexpr char GET_ANIMATION_STATE[] = "get";
  static constexpr char SHUFFLE_ANIMATION_STATE[] = "egg_shuffle";
  // Followed by a number from 1 to kShuffleSkins.
  static constexpr char SHUFFLE_SKIN[] = "shuffle-";
  static constexpr int kShuffleSkins = 4;
  // Followed by one of HOOK_STATES.
  static constexpr char HOOK_ANIMATION_STATE[] = "hook";
  static constexpr std::array HOOK_STATES{"", "2", "3"};
  // Followed by one of HOOK_COLORS.
  static constexpr char HOOK_SKIN[] = "hook-egg-";
  // Green, pink, red, violet and yellow, in both lists.
  static constexpr std::array HOOK_COLORS{"g", "p", "r", "v", "y"};
  static constexpr std::array EGG_COLORS{"xanhcay", "hong", "do", "tim", "vang"};

  // The action runs each time an egg is delivered.
  void Init(std::function<void()> onTakeReward);
  // Stands ready, with a new pile and a new egg to fetch.
  void ResetAllStates();
  // Gives that egg's colour at once.
  std::string ClickGet();
  void OnCompleteShuffleAnimation();
  void OnCompleteHookAnimation();

  engine::Animator* getAnim = nullptr;
  engine::Animator* hookAnim = nullptr;
  engine::Animator* shuffleAnim = nullptr;
  // Seconds from the tap to the claw's start, and from there to the reward.
  float shuffleDuration = 0;
  float hookDuration = 0;

 private:
  std::function<void()> m_onTakeReward;
  std::string m_eggSkinName;
};

}  // namespace sonarra
