#pragma once

#include <deque>
#include <vector>

#include "core/config/small_records.h"
#include "core/events/singleton_mono.h"

namespace sonarra {

// Opens the promotional popups whose time has come, one after another.
class PopUpAutoShowManager : public SingletonMono<PopUpAutoShowManager> {
 public:
  void CheckShowPopups();
  void ShowPopup();
  // A popup calls this as it closes; until then it counts as not shown.
  void SavePopUpState(PopUpAutoShowName popUpName);

  static bool CheckSessionShow(const PopUpAutoShowModel& model);
  bool CheckConditionShowList(const std::vector<FeatureCondition>& conditions) const;
  bool CheckConditionShow(ConditionType type, int value) const;
  static bool CheckSpecialConditionList(const std::vector<SpecialCondition>& conditions);
  static bool CheckSpecialCondition(SpecialCondition condition);
  static bool IsEventSeasonEnable();
  static bool IsSongAlbumEnable();

  PopUpAutoShowModelList popUpAutoShowModelList;

 protected:
  void InitSingleton() override;

 private:
  std::deque<PopUpAutoShowModel> listPopUpShow;
  int countSongOwned = 0;
};

}  // namespace sonarra
