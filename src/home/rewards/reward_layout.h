#pragma once

#include "engine/ui/box.h"

namespace sonarra {

class UI_ButtonDLReward;
class UIPopUpFreeSong;

// The templates of the free-song chest, the seven-day reward and the announcement of a new song.
struct RewardLayout {
  static void Chest(engine::Node& root);
  static void DailyReward(engine::Node& root);
  static void NewSong(engine::Node& root);

 private:
  static void ChestSteps(ui::Box row, UIPopUpFreeSong& popUp);
  static UI_ButtonDLReward& Day(ui::Box box, int day);
};

}  // namespace sonarra
