/*
 * Shows the player's mode, star requirement, matches and points on the Battle tab, and opens the
 * rule, ranking and mode popups. The texts are read from the profile in Start. After that just the
 * mode is refreshed, when the mode popup calls ChangeMode.
 */
#include "battle/matchmaking/ui_pop_up_battle_online.h"

#include <fmt/format.h>

#include "ads/analytics/tracking_event_name.h"
#include "ads/analytics/tracking_manager.h"
#include "battle/battle_pop_ups.h"
#include "battle/matchmaking/ui_pop_up_select_battle_mode.h"
#include "core/config/game_config.h"
#include "core/config/game_data_file_path.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

void UI_PopUp_BattleOnline::Start() {
  TrackingManager::Instance().LogEvent(TrackingEventName::ONLINE_OPEN_TAB);
  UIPopUp::Start();
  ProfileManager& profile = ProfileManager::Instance();
  txtBattleMode->SetText(ToString(profile.BattleMode()));
  txtBattleRequired->SetText(fmt::format("Collect {}", GameConfig::BATTLE_ONLINE_REQUIRED));
  txtTotalMatch->SetText(std::to_string(profile.TotalMatch()));
  txtTotalPoint->SetText(std::to_string(profile.TotalPoint()));
  // Exactly the required number of stars is enough to unlock.
  objLocked->SetActive(profile.User_StarCollected() < GameConfig::BATTLE_ONLINE_REQUIRED);
}

void UI_PopUp_BattleOnline::ChangeMode(BattleMode newMode) {
  // The profile and the text are changed together, since the text would otherwise keep the mode
  // read in Start.
  ProfileManager::Instance().SetBattleMode(newMode);
  txtBattleMode->SetText(ToString(newMode));
}

void UI_PopUp_BattleOnline::OnButtonBattleRule() {
  SoundManager::Instance().PlayButtonSound();
  OpenBattlePopUp<UIPopUp>(GameDataFilePath::UI_POPUP_BATTLE_RULE);
}

void UI_PopUp_BattleOnline::OnButtonRanking() {
  SoundManager::Instance().PlayButtonSound();
  OpenBattlePopUp<UIPopUp>(GameDataFilePath::UI_POPUP_BATTLE_RANKING);
}

void UI_PopUp_BattleOnline::OnButtonSelectMode() {
  // The popup needs this tab before a mode is picked, because it reports the choice to it.
  OpenBattlePopUp<UI_PopUp_SelectBattleMode>(GameDataFilePath::UI_POPUP_SELECT_BATTLE_MODE).SetUp(*this);
}

}  // namespace sonarra
