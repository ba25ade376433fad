#pragma once

#include "battle/leaderboards/leaderboard_pages.h"
#include "core/popups/ui_pop_up.h"
#include "core/widgets/kit.h"
#include "engine/scene/template.h"
#include "engine/ui/recycling_list.h"

namespace sonarra {

class UIPopUpLeaderboardUser;

// A screen of boards, one to a tab, above the player's own row. It shows its cached pages at once, and when they are
// old fetches new ones for the next opening.
class LeaderboardPopUp : public UIPopUp, private ui::RecyclingList::Source {
 protected:
  explicit LeaderboardPopUp(BoardSet boards);

  void Awake() override;

  // What the device knows the player to have on that tab's board.
  virtual int OwnScore(int tab) const = 0;
  // The tab to show when pages arrive.
  virtual int TabForNewPages() const { return m_currentTab; }

  // Any fetch waits for `scoreOnItsWay`.
  void InitTopPlayerView(engine::RoutineHandle scoreOnItsWay = {});
  void UpdateData(int tab);
  int CurrentTab() const { return m_currentTab; }
  // Each screen dresses its own tabs.
  virtual void EnableTab(int tab, bool isEnable) = 0;

 private:
  friend struct LeaderboardLayout;

  int GetNumberOfCells() override;
  float GetCellViewSize(int /*row*/) override { return size; }
  engine::Node* GetCellView(int row) override;

  // Shows the rows or one of the three notes, and hides the rest.
  void ShowOnly(const engine::Node* shown) const;
  void ShowPlaceholderRow();
  void OnLoadDataFailed();
  void GetCachedData();
  engine::Task<> FetchLatestDataAndUpdateView();
  static engine::Task<> FetchLatestDataAndSave(BoardSet boards, engine::RoutineHandle after);
  void Adopt(const BoardSet::Pages& pages);
  void SortCachedData(bool save);
  void ShowPages();
  void ShowCurrentPage();

  float m_refreshRate = 0;  // seconds
  float size = 0;
  ui::RecyclingList* m_scrollView = nullptr;
  engine::Template m_cellViewPrefab;
  UIPopUpLeaderboardUser* m_slotMine = nullptr;
  engine::Node* m_loading = nullptr;
  engine::Node* m_objUnreachable = nullptr;
  engine::Node* m_objNobodyYet = nullptr;

  const BoardSet m_boards;
  BoardSet::Pages m_pages;
  engine::RoutineHandle m_scoreOnItsWay;
  int m_currentTab = 0;
  // Until pages are ready, a change of tab changes only the buttons.
  bool m_isInited = false;
};

}  // namespace sonarra
