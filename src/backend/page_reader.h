#pragma once

#include <optional>

#include "backend/leaderboard_data.h"
#include "backend/reply.h"

namespace sonarra {

// Both throw when a single row is malformed.

// Nothing when the reply lacks one of a page's four parts.
std::optional<LeaderboardData> ReadLeaderboardPage(const Reply& reply);
// Any part may be missing.
LeaderboardData ReadTournamentPage(const Reply& reply);

}  // namespace sonarra
