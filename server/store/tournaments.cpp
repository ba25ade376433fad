/*
 * Works out tournaments from the clock instead of storing them: a category's rules and a start
 * time define one, and its id names the board that holds its scores. The database keeps one entry
 * per player and category, which `Join` replaces and `MarkClaimed` marks.
 */
#include "server/store/tournaments.h"

#include <fmt/format.h>

namespace server {
namespace {

using namespace std::chrono;

// A Monday, so that weekly tournaments run from Monday to Sunday, UTC.
constexpr sys_seconds kScheduleStart = sys_days{1970y / January / 5};

constexpr TournamentRules kCategories[] = {
    {1, "King's Cup", "Three days to take the crown.", days{3}, 1'000'000, 500},
    {2, "Racing", "One day to outrun everyone.", days{1}, 100'000, 200},
    {3, "Weekly", "The best of the week, from Monday to Sunday.", weeks{1}, 5'000'000, 1000},
};

// Every rank from here down wins the same share of the first prize.
constexpr std::int64_t kLastPrizeStep = 10;

}  // namespace

std::span<const TournamentRules> TournamentCategories() { return kCategories; }

Tournament Tournament::RunningAt(const TournamentRules& rules, system_clock::time_point now) {
  // The remainder is the time since the running tournament began. For the weekly one on Wednesday
  // 14 January 1970, 9 days after the schedule start, 9 % 7 = 2 days lead back to Monday the 12th.
  const sys_seconds second = floor<seconds>(now);
  const sys_seconds start = second - (second - kScheduleStart) % rules.duration;
  return {&rules, start.time_since_epoch().count()};
}

std::string Tournament::Id() const { return fmt::format("tournament_{}_{}", rules->category, startTime); }

bool Tournament::HasEnded(system_clock::time_point now) const {
  // The end is exclusive: at that very second the next tournament begins.
  return now >= sys_seconds{seconds{startTime}} + rules->duration;
}

std::int64_t Tournament::Prize(const Standing& standing) const {
  // A first prize of 1,000,000 gives 333,333 at rank 3 and 100,000 at rank 10 or 25. The rank has
  // to be at least 1, as it is the divisor. A score of 0, which `Join` enters, wins nothing.
  return standing.place.score > 0 ? rules->firstPrize / std::min(standing.rank, kLastPrizeStep) : 0;
}

std::optional<TournamentEntry> TournamentEntries::Find(const TournamentRules& rules) {
  const auto rows = m_transaction.Select<std::int64_t, std::int64_t>(
      "SELECT start_time, claimed FROM tournament_entries WHERE user_id = :id AND category = :category",
      {{"id", m_player.id}, {"category", rules.category}});
  if (rows.empty()) return std::nullopt;
  const auto [startTime, claimed] = rows.front();
  return TournamentEntry{{&rules, startTime}, claimed != 0};
}

Standing TournamentEntries::StandingIn(const Tournament& tournament) {
  // `value` throws if the player has no score on that board, so `Join` has to come first.
  return Board(m_transaction, tournament.Id()).StandingOf(m_player).value();
}

void TournamentEntries::Join(const Tournament& tournament, system_clock::time_point now) {
  m_transaction.Execute(
      "INSERT INTO tournament_entries (user_id, category, start_time, claimed) VALUES (:id, :category, :start_time, 0) "
      "ON CONFLICT (user_id, category) DO UPDATE SET start_time = excluded.start_time, claimed = 0",
      {{"id", m_player.id}, {"category", tournament.rules->category}, {"start_time", tournament.startTime}});
  // A score of 0 gives the player a place at once, and `Submit` never lets it replace a higher
  // one.
  Board(m_transaction, tournament.Id()).Submit(m_player, 0, now);
}

void TournamentEntries::MarkClaimed(const Tournament& tournament) {
  m_transaction.Execute("UPDATE tournament_entries SET claimed = 1 WHERE user_id = :id AND category = :category",
                        {{"id", m_player.id}, {"category", tournament.rules->category}});
}

}  // namespace server
