/*
 * Declares the two-tab star ranking on top of LeaderboardPopUp, adding the score, the look of the
 * tabs and a panel for players who are not admitted yet.
 */
#pragma once

#include "battle/leaderboards/leaderboard_pop_up.h"

namespace sonarra {

class UIButtonView;

// The home screen's Rank tab: everybody's stars, in the world and in the player's country.
class UIPopUpLeaderboard : public LeaderboardPopUp {
 public:
  // The values serve as tab numbers in the base, so they must follow the order of the boards
  // passed to its constructor.
  enum LeaderboardTab { Global = 0, Local = 1 };

  UIPopUpLeaderboard();

  void UpdateView() override;
  void OnButtonTabGlobal() { OnButtonTab(Global); }
  void OnButtonTabLocal() { OnButtonTab(Local); }

 private:
  friend struct LeaderboardLayout;

  int OwnScore(int tab) const override;
  // New pages bring the view back to the world tab, whichever was open.
  int TabForNewPages() const override { return Global; }
  void EnableTab(int tab, bool isEnable) override;
  void OnButtonTab(LeaderboardTab tab);
  void ShowStarsToGo(int stars) const;

  UIButtonView* btnTabGlobal = nullptr;
  UIButtonView* btnTabLocal = nullptr;
  engine::Color m_colorTextActive = style::kTextOnBright;
  engine::Color m_colorTextOff = style::kQuietText;
  engine::Node* m_objBoard = nullptr;
  engine::Node* m_objCommingSoon = nullptr;
  ui::Image* m_imgStarsToGo = nullptr;
  ui::Text* m_txtStarsToGo = nullptr;
};

}  // namespace sonarra
