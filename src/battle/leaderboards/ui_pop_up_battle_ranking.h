#pragma once

#include "battle/battle_mode.h"
#include "battle/leaderboards/leaderboard_pop_up.h"

namespace sonarra {

// The Battle Points of each mode. It opens on the tab that it was closed on.
class UI_PopUp_BattleRanking : public LeaderboardPopUp {
 public:
  static constexpr BattleMode kModes[] = {BattleMode::Amateur, BattleMode::Professional, BattleMode::SuperStar};

  UI_PopUp_BattleRanking();

  void UpdateView() override { InitTopPlayerView(); }
  void OnSelectTab(BattleMode mode);

 private:
  friend struct LeaderboardLayout;

  int OwnScore(int tab) const override;
  void EnableTab(int tab, bool isEnable) override { EnableTab(kModes[tab], isEnable); }
  void EnableTab(BattleMode mode, bool isEnable) const;

  // Each tab button's own image, hidden while it is the selected one, and its text.
  std::vector<ui::Image*> m_tabs;
  std::vector<ui::Text*> m_txtTabs;
  engine::Color m_colorOn = style::kTextOnBright;
  engine::Color m_colorOff = style::kQuietText;
  ui::Image* m_iconBattleMode = nullptr;
  std::vector<engine::Sprite> m_sprBattleModes;
};

}  // namespace sonarra
