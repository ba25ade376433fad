#pragma once

#include <string_view>

#include "engine/ui/box.h"
#include "home/seasons/ui_collect_reward.h"
#include "home/seasons/ui_timer.h"

namespace sonarra {

// The building blocks of a season's screens.
struct SeasonLayout {
  static constexpr engine::Vec2 kRewardItemSize{220, 290};

  struct RewardBoardParts {
    UI_CollectReward& collector;
    ui::Box content;
  };

  // A pill with a clock and the time that is left.
  static UITimer& Timer(ui::Box box, TimeFormat format, bool isForceFormatLower);
  // In the middle of `slot`.
  static UI_SeasonRewardItem& RewardItem(ui::Box slot, std::string_view caption);
  // Dims a full-screen box. The board goes into `content`, which shrinks away when the rewards fly.
  static RewardBoardParts RewardBoard(ui::Box screen);

 private:
  static void RewardItemTemplate(engine::Node& root);
};

}  // namespace sonarra
