/*
 * Drives a leaderboard screen from opening to a filled list. InitTopPlayerView shows the loading
 * state and reads the cache: a complete cache is shown at once, while an incomplete one starts a
 * fetch that the view waits for. In both cases the pages pass through Adopt, SortCachedData and
 * ShowPages. They rest in m_pages, indexed by tab, and the list's callbacks read the current tab's
 * page from there.
 */
#include "battle/leaderboards/leaderboard_pop_up.h"

#include <algorithm>

#include "backend/helpers.h"
#include "backend/nakama_manager.h"
#include "battle/leaderboards/ui_pop_up_leaderboard_user.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"

namespace sonarra {
namespace {

using engine::Prefs;

// The page may be older than a change of name or look.
void DressAsPlayer(UserLeaderboardData& row) {
  row.avatarID = ProfileManager::Instance().AvatarID();
  row.frameID = ProfileManager::Instance().FrameID();
  row.username = Prefs::GetString(Constants::Username);
  row.displayName = Prefs::GetString(Constants::DisplayName);
}

}  // namespace

// The count comes from m_boards because `boards` has been moved from by then. This needs m_boards
// to be declared before m_pages in the class.
LeaderboardPopUp::LeaderboardPopUp(BoardSet boards) : m_boards(std::move(boards)), m_pages(m_boards.boards.size()) {}

void LeaderboardPopUp::Awake() {
  m_scrollView->SetSource(*this);
  EnableTab(m_currentTab, true);
}

void LeaderboardPopUp::InitTopPlayerView(engine::RoutineHandle scoreOnItsWay) {
  NakamaManager::Instance().SetupSDK();
  ProfileManager::Instance().Nakama_FetchProfile();
  m_scoreOnItsWay = std::move(scoreOnItsWay);
  // While this is false, UpdateData still switches tabs but shows no page, so a tab pressed during
  // loading leaves the spinner up.
  m_isInited = false;
  ShowOnly(m_loading);
  ShowPlaceholderRow();
  GetCachedData();
}

void LeaderboardPopUp::ShowOnly(const engine::Node* shown) const {
  for (engine::Node* node : {&m_scrollView->GetNode(), m_loading, m_objUnreachable, m_objNobodyYet}) {
    node->SetActive(node == shown);
  }
}

// Fills the own row from the profile and the stored preferences, for when there is no page to take
// it from.
void LeaderboardPopUp::ShowPlaceholderRow() {
  UserLeaderboardData own = ProfileManager::Instance().Nakama_GetCurrentData();
  DressAsPlayer(own);
  own.countryCode = Prefs::GetString(Constants::UserCountryCode);
  m_slotMine->SetData(own, true, false);
}

void LeaderboardPopUp::OnLoadDataFailed() {
  m_isInited = false;
  ShowOnly(m_objUnreachable);
  ShowPlaceholderRow();
}

void LeaderboardPopUp::GetCachedData() {
  const BoardSet::Pages cached = m_boards.LoadCachedData();
  // Pages are adopted even when some are missing, so a board whose fetch then fails can still show
  // its cached page.
  Adopt(cached);
  if (!BoardSet::IsComplete(cached)) {
    StartTask(FetchLatestDataAndUpdateView());
    return;
  }

  // Past the return above, each page is known to be there, which `page->` relies on. With a rate
  // of 30, a page fetched at 1000 is old from 1030 on, and one old page is enough to fetch all the
  // boards again.
  const auto now = static_cast<double>(Helpers::GetCurrentUnixTimestamp(engine::DateTime::Now()));
  const bool isOld = std::ranges::any_of(
      cached, [&](const auto& page) { return now - static_cast<double>(page->fetchedTime) >= m_refreshRate; });
  NakamaManager& nakama = NakamaManager::Instance();
  // The backend runs it, so that it outlives this screen.
  if (isOld && nakama.IsReady()) nakama.StartTask(FetchLatestDataAndSave(m_boards, m_scoreOnItsWay));
  SortCachedData(isOld);
  ShowPages();
}

engine::Task<> LeaderboardPopUp::FetchLatestDataAndUpdateView() {
  if (!NakamaManager::Instance().IsReady()) co_return OnLoadDataFailed();
  auto fetch = BoardSet::Fetch(m_boards, m_scoreOnItsWay);
  const BoardSet::Pages fetched = co_await fetch;
  // A set that is of use only as a whole fails as a whole. Otherwise the gaps are let through, and
  // ShowCurrentPage puts up the unreachable note on a tab that has no page.
  if (m_boards.isAllOrNothing && !BoardSet::IsComplete(fetched)) co_return OnLoadDataFailed();
  Adopt(fetched);
  SortCachedData(true);
  ShowPages();
}

// Works on its own copies and touches no member, as the screen may be gone before it ends. The new
// pages go to the files, so they show at a later opening and not in the open view.
engine::Task<> LeaderboardPopUp::FetchLatestDataAndSave(BoardSet boards, engine::RoutineHandle after) {
  auto fetch = BoardSet::Fetch(boards, after);
  const BoardSet::Pages fetched = co_await fetch;
  boards.SaveCachedData(fetched);
}

void LeaderboardPopUp::Adopt(const BoardSet::Pages& pages) {
  for (std::size_t tab = 0; tab < pages.size(); ++tab) {
    // A missing page leaves the one already held in place.
    if (pages[tab]) m_pages[tab] = pages[tab];
  }
}

void LeaderboardPopUp::SortCachedData(bool save) {
  for (int tab = 0; tab < std::ssize(m_pages); ++tab) {
    if (m_pages[tab]) PlaceOwnRow(*m_pages[tab], OwnScore(tab));
  }
  if (save) m_boards.SaveCachedData(m_pages);
}

void LeaderboardPopUp::ShowPages() {
  // Must come before UpdateData, which shows a page only once this is set.
  m_isInited = true;
  UpdateData(TabForNewPages());
}

void LeaderboardPopUp::UpdateData(int tab) {
  // Off comes before on, so that choosing the current tab again leaves it switched on.
  EnableTab(m_currentTab, false);
  EnableTab(tab, true);
  // Set before the page is shown, because ShowCurrentPage and the list's callbacks look up the
  // page by this index.
  m_currentTab = tab;
  if (m_isInited) ShowCurrentPage();
}

void LeaderboardPopUp::ShowCurrentPage() {
  std::optional<LeaderboardData>& page = m_pages[m_currentTab];
  if (!page) {
    // Leaving the last tab's rows would pass them off as this board's.
    ShowOnly(m_objUnreachable);
    return ShowPlaceholderRow();
  }
  DressAsPlayer(page->currentUser);
  // The player's row in the list is a separate copy from currentUser, so it has to be dressed too,
  // or the two could show different names.
  if (UserLeaderboardData* row = FindOwnRow(*page)) DressAsPlayer(*row);
  m_slotMine->SetData(page->currentUser, true, true);
  ShowOnly(page->players.empty() ? m_objNobodyYet : &m_scrollView->GetNode());
  m_scrollView->ReloadData();
}

int LeaderboardPopUp::GetNumberOfCells() {
  const std::optional<LeaderboardData>& page = m_pages[m_currentTab];
  return page ? static_cast<int>(page->players.size()) : 0;
}

// The page is read without a check, because GetNumberOfCells reports no rows for a missing one.
engine::Node* LeaderboardPopUp::GetCellView(int row) {
  auto& cell = m_scrollView->TakeCell<UIPopUpLeaderboardUser>(m_cellViewPrefab);
  cell.SetData(m_pages[m_currentTab]->players.at(row), false, false);
  return &cell.GetNode();
}

}  // namespace sonarra
