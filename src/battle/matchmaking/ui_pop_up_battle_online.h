#pragma once

#include "battle/battle_mode.h"
#include "core/popups/ui_pop_up.h"

namespace sonarra {

// The Battle tab of the home screen. Its node also carries the LauncherManager.
class UI_PopUp_BattleOnline : public UIPopUp {
 public:
  void ChangeMode(BattleMode newMode);

  void OnButtonBattleRule();
  void OnButtonRanking();
  void OnButtonSelectMode();

 private:
  friend struct BattleTabLayout;

  void Start() override;

  ui::Text* txtBattleMode = nullptr;
  ui::Text* txtBattleRequired = nullptr;
  ui::Text* txtTotalMatch = nullptr;
  ui::Text* txtTotalPoint = nullptr;
  engine::Node* objLocked = nullptr;
};

}  // namespace sonarra
