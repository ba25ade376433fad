/*
 * Keeps the popup from being closed for a set delay after it is enabled, then shows the backdrop
 * and prompt and calls the pause action. canClick is the gate: OnButtonClose ignores a tap until
 * AllowClick(true) has run.
 */
#include "battle/stage/ui_pop_up_already_won.h"

#include <utility>

#include "battle/pvp_constant.h"

namespace sonarra {

void UI_PopUp_AlreadyWon::SetUp(std::function<void()> pause, std::function<void()> confirm) {
  AllowClick(false);
  pauseGame = std::move(pause);
  actionConfirm = std::move(confirm);
}

void UI_PopUp_AlreadyWon::OnEnable() {
  UIPopUp::OnEnable();
  StartRoutine(IEWaitToPause());
}

void UI_PopUp_AlreadyWon::AllowClick(bool allow) {
  canClick = allow;
  m_objBackdrop->SetActive(allow);
  m_objPrompt->SetActive(allow);
}

engine::Routine UI_PopUp_AlreadyWon::IEWaitToPause() {
  co_await engine::Seconds(PvPConstant::DELAY_SHOW_BATTLE_RESULT_TIME);
  AllowClick(true);
  if (pauseGame) pauseGame();
}

void UI_PopUp_AlreadyWon::OnButtonClose() {
  if (!canClick) return;
  ClosePopUp(false, false);
  if (actionConfirm) actionConfirm();
}

}  // namespace sonarra
