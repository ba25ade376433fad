/*
 * Offers the battle modes and lets the player pick those the total points allow. Start gives each
 * item its mode, and a tap on an item goes to OnSelectMode, which either passes the mode to the
 * tab or briefly shows the points required.
 */
#include "battle/matchmaking/ui_pop_up_select_battle_mode.h"

#include <fmt/format.h>

#include "battle/matchmaking/ui_pop_up_battle_online.h"
#include "battle/pvp_constant.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {
namespace {

constexpr float kRequireTextSeconds = 1.5f;

}  // namespace

void UIBattleModeItem::SetUp(UI_PopUp_SelectBattleMode& list, BattleMode mode) {
  selectBattleMode = &list;
  battleMode = mode;
  // Just the look of the lock; OnSelectMode compares again, and equal points are enough in both
  // places.
  objectLock->SetActive(ProfileManager::Instance().TotalPoint() < requireValue);
}

void UIBattleModeItem::OnClickButton() {
  SoundManager::Instance().PlayButtonSound();
  selectBattleMode->OnSelectMode(battleMode, requireValue);
}

void UI_PopUp_SelectBattleMode::Start() {
  UIPopUp::Start();
  // The index becomes the mode, so the items must be in the order of the enum's values.
  for (std::size_t i = 0; i < modeItems.size(); ++i) modeItems[i]->SetUp(*this, static_cast<BattleMode>(i));
  txtRequire->Parent().SetActive(false);
}

// Closing stops the routine that would have hidden the text.
void UI_PopUp_SelectBattleMode::OnDisable() { txtRequire->Parent().SetActive(false); }

void UI_PopUp_SelectBattleMode::SetUp(UI_PopUp_BattleOnline& tab) { popUp_BattleOnline = tab; }

void UI_PopUp_SelectBattleMode::OnSelectMode(BattleMode battleMode, int require) {
  txtRequire->Parent().SetActive(false);
  // Stops the timer of an earlier refusal. After a second tap 1 second later, it would hide the
  // new text after only 0.5 seconds.
  StopAllRoutines();
  if (ProfileManager::Instance().TotalPoint() >= require) {
    ClosePopUp(true, false);
    popUp_BattleOnline->ChangeMode(battleMode);
    return;
  }
  txtRequire->SetText(fmt::format(fmt::runtime(PvPConstant::MSG_REQUIRE_VALUE), fmt::arg("RequireValue", require)));
  txtRequire->Parent().SetActive(true);
  StartRoutine(IEHideTextRequire());
}

engine::Routine UI_PopUp_SelectBattleMode::IEHideTextRequire() {
  co_await engine::Seconds(kRequireTextSeconds);
  txtRequire->Parent().SetActive(false);
}

}  // namespace sonarra
