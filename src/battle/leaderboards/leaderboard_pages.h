#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard_data.h"
#include "engine/async/task.h"

namespace sonarra {

// One board of the backend, and the file that keeps its top page.
struct BoardSource {
  enum class Kind { Battle, Global, Local };

  Kind kind;
  std::string boardID;
  std::string cacheFile;
};

// The boards of one screen. Their pages go by the same index, and a page that couldn't be had is empty.
struct BoardSet {
  using Pages = std::vector<std::optional<LeaderboardData>>;

  static constexpr int kRows = 100;

  // Gives up on what is still missing after five seconds. The requests wait for `after`, such as a score on its way.
  static engine::Task<Pages> Fetch(BoardSet set, engine::RoutineHandle after);
  static bool IsComplete(const Pages& pages);

  // A file that is no page counts as missing.
  Pages LoadCachedData() const;
  // In the background. A missing page, or a write that fails, leaves its file as it was.
  void SaveCachedData(const Pages& pages) const;

  std::vector<BoardSource> boards;
  // Whether the pages are of use only all together.
  bool isAllOrNothing = false;
};

// Gives the player's row the score that this device knows, which may be ahead of the server's, and ranks the page anew.
void PlaceOwnRow(LeaderboardData& page, int score);
// Null when the player is not among the page's rows.
UserLeaderboardData* FindOwnRow(LeaderboardData& page);

}  // namespace sonarra
