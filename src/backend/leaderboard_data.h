#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace sonarra {

struct UserLeaderboardData {
  std::string userID;
  std::string username;
  std::string displayName;
  int score = 0;
  std::string countryCode;
  int rank = 0;  // -1 for a player with no score on the board.
  int avatarID = 0;
  int frameID = 0;
  RECORD_FIELDS(userID, username, displayName, score, countryCode, rank, avatarID, frameID)
};

// One page of a board. Its JSON form is also that of the leaderboard caches.
struct LeaderboardData {
  std::vector<UserLeaderboardData> players;
  UserLeaderboardData currentUser;  // With no userID in a tournament that the player has not joined.
  std::string prevCursor;
  std::string nextCursor;
  std::int64_t fetchedTime = 0;  // Unix seconds.
  RECORD_FIELDS(players, currentUser, prevCursor, nextCursor, fetchedTime)
};

}  // namespace sonarra
