/*
 * Shows the local player's card and outcome in a pop-up, and passes a rematch request on to the
 * result manager after closing itself; SetUp must come first, as it supplies that manager.
 */
#include "battle/result/ui_pop_up_finish_first_battle.h"

#include "battle/result/battle_result_manager.h"
#include "battle/result/ui_player_finished.h"

namespace sonarra {

void UI_PopUp_FinishFirstBattle::SetUp(BattleResultManager& manager, const PhotonPlayerModel& playerModel,
                                       int indexResult, int point) {
  resultManager = manager;
  uiLocalPlayer->SetUp(playerModel);
  uiLocalPlayer->SetWinner(indexResult, point);
}

void UI_PopUp_FinishFirstBattle::OnButtonRematch() {
  ClosePopUp(true, false);
  resultManager->OnButtonRematch();
}

}  // namespace sonarra
