/*
 * Fetches, caches and ranks the top pages of a screen's boards. Fetch asks the backend for one
 * board after another under a single time limit, the cache methods keep each page in its board's
 * own file, and PlaceOwnRow works the player's local score into a page. Pages stand in the order
 * of their boards, so one index serves both.
 */
#include "battle/leaderboards/leaderboard_pages.h"

#include <algorithm>

#include "backend/nakama_manager.h"
#include "core/config/list_extension.h"
#include "core/config/zb_game_config.h"
#include "core/profile/profile_manager.h"
#include "core/storage/file_limits.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/data/save_file.h"

namespace sonarra {
namespace {

using engine::CancellationSource;
using engine::SaveFile;

constexpr double kFetchSeconds = 5;

engine::Task<> CancelWhenOverdue(CancellationSource cancel) {
  co_await engine::RealSeconds(kFetchSeconds);
  cancel.Cancel();
}

engine::Task<std::optional<LeaderboardData>> FetchPage(const BoardSource& board, CancellationSource cancel) {
  NakamaManager& nakama = NakamaManager::Instance();
  if (board.kind == BoardSource::Kind::Battle) {
    return nakama.GetLeaderboardBattleOnlineData(board.boardID, BoardSet::kRows, "", 0, cancel);
  }
  return nakama.GetLeaderboardData(board.boardID, BoardSet::kRows, "", ProfileManager::Instance().Level(),
                                   board.kind == BoardSource::Kind::Local, cancel);
}

// A failed write leaves the old file whole, so it is simply tried once more.
void Save(const std::string& file, const std::string& text) {
  SaveFile::SaveInBackground(file, text, ZBGameConfig::SaveSetting(), [file, text](bool saved) {
    if (!saved) SaveFile::SaveInBackground(file, text, ZBGameConfig::SaveSetting());
  });
}

}  // namespace

// The boards are taken by value because a coroutine reads its parameters after the caller has
// moved on; this copy lives as long as the task.
engine::Task<BoardSet::Pages> BoardSet::Fetch(BoardSet set, engine::RoutineHandle after) {
  const CancellationSource cancel;
  // The clock starts before the wait for `after`, so a score that takes two seconds to send leaves
  // three for the requests.
  NakamaManager::Instance().StartTask(CancelWhenOverdue(cancel));
  co_await engine::Until([&] { return !after.IsRunning() || cancel.IsCancelled(); });
  Pages pages;
  // An empty result is pushed as well, or the later pages would slip to the wrong board's index.
  for (const BoardSource& board : set.boards) {
    auto page = FetchPage(board, cancel);
    pages.push_back(co_await page);
  }
  co_return pages;
}

bool BoardSet::IsComplete(const Pages& pages) {
  return std::ranges::all_of(pages, [](const auto& page) { return page.has_value(); });
}

BoardSet::Pages BoardSet::LoadCachedData() const {
  Pages pages(boards.size());
  if (!SaveFile::Exists(boards.front().cacheFile)) return pages;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const std::string& file = boards[i].cacheFile;
    std::string error;
    const std::optional<std::string> text =
        SaveFile::Load(file, ZBGameConfig::SaveSetting(), file_limits::kCache, error);
    if (text) pages[i] = engine::FromJson<LeaderboardData>(*text);
    if (!text && !isAllOrNothing) engine::Log::Info("Get data cached failed: " + error);
  }
  // When the pages count only together, one gap empties them all. The result still has one entry
  // per board, so callers can index it either way.
  return isAllOrNothing && !IsComplete(pages) ? Pages(boards.size()) : pages;
}

void BoardSet::SaveCachedData(const Pages& pages) const {
  if (isAllOrNothing && !IsComplete(pages)) return;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    if (pages[i]) Save(boards[i].cacheFile, engine::ToJson(*pages[i]));
  }
}

// The pointer leads into the page's rows, so adding, sorting or cutting rows makes it stale.
UserLeaderboardData* FindOwnRow(LeaderboardData& page) {
  return FindBy(page.players, page.currentUser.userID, &UserLeaderboardData::userID);
}

void PlaceOwnRow(LeaderboardData& page, int score) {
  UserLeaderboardData& own = page.currentUser;
  own.score = score;
  // Say the player is 150th and the new score belongs in 40th place of a full page: the row is
  // added as the 101st, sorted up to 40th, the last row is cut and the rank becomes 40. If the
  // score is still too low, the added row is the one cut, and rank 150 stands.
  const bool isBelowPage = own.rank > BoardSet::kRows;
  if (isBelowPage) {
    page.players.push_back(own);
  } else if (UserLeaderboardData* row = FindOwnRow(page)) {
    row->score = score;
  }

  // Stable, so that ties keep the server's order.
  std::ranges::stable_sort(page.players, std::greater{}, &UserLeaderboardData::score);
  if (isBelowPage && std::ssize(page.players) > BoardSet::kRows) page.players.resize(BoardSet::kRows);
  // Ranks follow position alone, so scores of 90, 90 and 80 get ranks 1, 2 and 3.
  int rank = 0;
  for (UserLeaderboardData& row : page.players) {
    row.rank = ++rank;
    if (row.userID == own.userID) own.rank = rank;
  }
}

}  // namespace sonarra
