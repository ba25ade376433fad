/*
 * Declares a result pop-up with a single card, for the local player; the layout friend can fill in
 * the card, and SetUp supplies the manager.
 */
#pragma once

#include "battle/photon_player_model.h"
#include "core/popups/ui_pop_up.h"

namespace sonarra {

class BattleResultManager;
class UIPlayerFinished;

class UI_PopUp_FinishFirstBattle : public UIPopUp {
 public:
  void SetUp(BattleResultManager& manager, const PhotonPlayerModel& playerModel, int indexResult, int point);
  void OnButtonRematch();

 private:
  friend struct BattleResultLayout;

  UIPlayerFinished* uiLocalPlayer = nullptr;
  engine::Ref<BattleResultManager> resultManager;
};

}  // namespace sonarra
