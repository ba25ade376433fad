#pragma once

#include <functional>
#include <string_view>

#include "core/popups/ui_pop_up.h"

namespace sonarra {

// Every message of the battle: a title, a text and one button.
class UI_PopUp_PvPNotification : public UIPopUp {
 public:
  // Either action may be empty. With a refuse action the player has to answer: a tap beside the card does nothing.
  void SetUp(std::string_view title, std::string_view msg, std::string_view buttonName, bool isButtonPurple,
             bool isReduel, std::function<void()> refuse, std::function<void()> confirm);

  void OnButtonConfirm();
  void OnButtonClose();

 private:
  friend struct MatchmakingLayout;

  void CloseThen(std::function<void()> action);

  ui::Text* txtTitle = nullptr;
  ui::Text* txtMsg = nullptr;
  ui::Text* txtButton = nullptr;
  ui::Button* btnConfirm = nullptr;
  ui::Button* btnPanelClose = nullptr;
  engine::Node* iconReduel = nullptr;
  std::function<void()> actionRefuse;
  std::function<void()> actionConfirm;
};

}  // namespace sonarra
