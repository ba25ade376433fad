/*
 * Binds the shared board pop-up to battle points, with one board for each mode. A tap goes through
 * OnSelectTab to UpdateData, while the base speaks in tab numbers, which OwnScore looks up in
 * kModes. Tab numbers and modes therefore have to stay in the same order.
 */
#include "battle/leaderboards/ui_pop_up_battle_ranking.h"

#include "backend/constants.h"
#include "core/config/game_data_file_path.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {
namespace {

BoardSet BattleBoards() {
  BoardSet set;
  for (const BattleMode mode : UI_PopUp_BattleRanking::kModes) {
    // The mode's name ends both the board ID and the cache path, so a changed name would point to
    // another board and another cache.
    set.boards.push_back({BoardSource::Kind::Battle, Constants::leaderboard_battle + ToString(mode),
                          GameDataFilePath::BATTLE_LEADERBOARD_CACHED_DATA + ToString(mode)});
  }
  return set;
}

}  // namespace

UI_PopUp_BattleRanking::UI_PopUp_BattleRanking() : LeaderboardPopUp(BattleBoards()) {}

void UI_PopUp_BattleRanking::OnSelectTab(BattleMode mode) {
  // The cast gives the right tab only while the enum's values run from 0 in the order of kModes.
  const int tab = static_cast<int>(mode);
  if (tab == CurrentTab()) return;
  SoundManager::Instance().PlayButtonSound();
  UpdateData(tab);
}

void UI_PopUp_BattleRanking::EnableTab(BattleMode mode, bool isEnable) const {
  const auto tab = static_cast<std::size_t>(mode);
  if (tab >= m_tabs.size()) return;
  m_tabs[tab]->SetColor(isEnable ? engine::Color{0, 0, 0, 0} : engine::kWhite);
  m_txtTabs[tab]->SetColor(isEnable ? m_colorOn : m_colorOff);
  m_iconBattleMode->SetSprite(m_sprBattleModes.at(tab));
  m_iconBattleMode->SetNativeSize();
}

int UI_PopUp_BattleRanking::OwnScore(int tab) const { return ProfileManager::Instance().GetBattlePoint(kModes[tab]); }

}  // namespace sonarra
