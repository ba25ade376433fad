/*
 * Declares the mode list and its items, which refer to each other: the list holds the items, and
 * an item reports its tap to the list.
 */
#pragma once

#include <vector>

#include "battle/battle_mode.h"
#include "core/popups/ui_pop_up.h"

namespace sonarra {

class UI_PopUp_BattleOnline;
class UI_PopUp_SelectBattleMode;

// One mode in the list. SetUp must run before OnClickButton, which uses the stored list.
class UIBattleModeItem : public engine::Component {
 public:
  void SetUp(UI_PopUp_SelectBattleMode& list, BattleMode mode);
  void OnClickButton();

 private:
  friend struct BattleTabLayout;

  int requireValue = 0;  // battle points, of all modes together
  engine::Node* objectLock = nullptr;
  BattleMode battleMode = BattleMode::Amateur;
  UI_PopUp_SelectBattleMode* selectBattleMode = nullptr;
};

class UI_PopUp_SelectBattleMode : public UIPopUp {
 public:
  void SetUp(UI_PopUp_BattleOnline& tab);
  void OnSelectMode(BattleMode battleMode, int require);
  void OnButtonClose() { ClosePopUp(true, false); }

 private:
  friend struct BattleTabLayout;

  void Start() override;
  void OnDisable() override;
  engine::Routine IEHideTextRequire();

  std::vector<UIBattleModeItem*> modeItems;  // by the mode's value
  ui::Text* txtRequire = nullptr;
  // Set in SetUp, and told the new mode once this popup has been closed.
  engine::Ref<UI_PopUp_BattleOnline> popUp_BattleOnline;
};

}  // namespace sonarra
