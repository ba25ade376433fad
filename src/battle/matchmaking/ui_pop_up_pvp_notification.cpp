/*
 * Fills the message dialog and runs one of two stored actions when the player answers. Confirm and
 * close both go through CloseThen.
 */
#include "battle/matchmaking/ui_pop_up_pvp_notification.h"

#include <utility>

#include "core/widgets/kit.h"

namespace sonarra {

void UI_PopUp_PvPNotification::SetUp(std::string_view title, std::string_view msg, std::string_view buttonName,
                                     bool isButtonPurple, bool isReduel, std::function<void()> refuse,
                                     std::function<void()> confirm) {
  actionRefuse = std::move(refuse);
  actionConfirm = std::move(confirm);
  txtTitle->SetText(title);
  txtMsg->SetText(msg);
  txtButton->SetText(buttonName.empty() ? "OK" : buttonName);
  kit::SetTone(*btnConfirm, isButtonPurple ? kit::Tone::Featured : kit::Tone::Go);
  // An empty function tests as false, so the outside button works just when there is nothing to
  // refuse.
  btnPanelClose->SetInteractable(!actionRefuse);
  iconReduel->SetActive(isReduel);
}

void UI_PopUp_PvPNotification::OnButtonConfirm() { CloseThen(actionConfirm); }

void UI_PopUp_PvPNotification::OnButtonClose() { CloseThen(actionRefuse); }

// Takes a copy, since the action may open this popup again with other actions.
void UI_PopUp_PvPNotification::CloseThen(std::function<void()> action) {
  // Closing comes first, or it would shut the popup that the action has just opened again.
  ClosePopUp(true, false);
  if (action) action();
}

}  // namespace sonarra
