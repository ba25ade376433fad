/*
 * Formats the time until a tournament ends as a clock text.
 */
#include "backend/tournament_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "backend/helpers.h"

namespace sonarra {

std::string TournamentData::TimeLeft() const {
  constexpr double kSecondsPerDay = 24 * 60 * 60;
  const std::int64_t now = Helpers::DateTimeToUnixTimestamp(engine::DateTime::UtcNow());
  const double seconds = std::max(0.0, static_cast<double>(startTime) + duration - static_cast<double>(now));
  // With 90000 seconds left, the whole day drops out and 01:00:00 remains. A finished tournament
  // stays at 00:00:00.
  const engine::TimeSpan left{std::fmod(seconds, kSecondsPerDay)};
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace sonarra
