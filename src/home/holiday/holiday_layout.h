#pragma once

#include "engine/ui/box.h"
#include "home/holiday/claw_machine.h"
#include "home/holiday/ui_candy_collection.h"
#include "home/holiday/xmas_reward_views.h"

namespace sonarra {

// The building blocks of the holiday event's screens.
struct HolidayLayout {
  static constexpr engine::Vec2 kMachineSize{860, 1240};

  // In the middle of `slot`. Call its Init before it is seen.
  static ClawMachine& Machine(ui::Box slot);
  // For a box as wide as the screen: the board comes in at the top of its left edge.
  static UICandyCollection& CandyCounter(ui::Box screen);
  // It drops to the floor of `bin`.
  static UIXMasBallReward& Ball(ui::Box bin);
  static UIXMasRewardItem& RewardItem(ui::Box box);
};

}  // namespace sonarra
