#include "battle/leaderboards/ui_pop_up_battle_ranking.h"

#include "backend/constants.h"
#include "core/config/game_data_file_path.h"
#include "core/profile/profile_manager.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {
namespace {

BoardSet BattleBoards() {
  BoardSet set;
  for (const BattleMode mode : UI_PopUp_BattleRanking::kModes) {
    set.boards.push_back({BoardSource::Kind::Battle, Constants::leaderboard_battle + ToString(mode),
                          GameDataFilePath::BATTLE_LEADERBOARD_CACHED_DATA + ToString(mode)});
  }
  return set;
}

}  // namespace

UI_PopUp_BattleRanking::UI_PopUp_BattleRanking() : LeaderboardPopUp(BattleBoards()) {}

void UI_PopUp_BattleRanking::OnSelectTab(BattleMode mode) {
  const int tab = static_cast<int>(mode);
  if (tab == CurrentTab()) return;
  SoundManager::Instance().PlayButtonSound();
  m_iconBattleMode->SetSprite(m_sprBattleModes.at(tab));
  UpdateData(tab);
}

int UI_PopUp_BattleRanking::OwnScore(int tab) const { return ProfileManager::Instance().GetBattlePoint(kModes[tab]); }

}  // namespace sonarra
