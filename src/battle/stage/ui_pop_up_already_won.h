#pragma once

#include <functional>

#include "core/popups/ui_pop_up.h"

namespace sonarra {

// Tells the player that they have passed a finished opponent. The song runs on for a moment before it is stopped, so
// that a finger on its way to a tile doesn't dismiss the news.
class UI_PopUp_AlreadyWon : public UIPopUp {
 public:
  void SetUp(std::function<void()> pause, std::function<void()> confirm);
  void OnButtonClose();

 private:
  friend struct BattleStageLayout;

  void OnEnable() override;
  void AllowClick(bool allow);
  engine::Routine IEWaitToPause();

  engine::Node* m_objBackdrop = nullptr;
  engine::Node* m_objPrompt = nullptr;
  bool canClick = false;
  std::function<void()> pauseGame;
  std::function<void()> actionConfirm;
};

}  // namespace sonarra
