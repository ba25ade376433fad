#pragma once

#include <cstdint>
#include <string>

#include "engine/data/record.h"

namespace sonarra {

enum class TournamentType { KingsCup = 1, Racing = 2, Weekly = 3 };
enum class TournamentState { Active = 0, Inactive = 1 };
enum class Operator { Increase = 0, Best = 1 };

struct TournamentData {
  std::string title;
  std::string description;
  std::int64_t startTime = 0;  // Unix seconds.
  int duration = 0;            // Seconds.
  int limitedScore = 0;
  RECORD_FIELDS(title, description, startTime, duration, limitedScore)

  // As "hh:mm:ss", without the whole days.
  std::string TimeLeft() const;
};

// Where the player stands in the latest tournament of a category.
struct TournamentStatus {
  TournamentState state = TournamentState::Inactive;
  bool isClaimed = false;
  int rank = -1;

  bool operator==(const TournamentStatus&) const = default;
};

}  // namespace sonarra
