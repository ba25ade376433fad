#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>

#include "server/store/board.h"

namespace server {

struct TournamentRules {
  std::int64_t category;
  const char* title;
  const char* description;
  std::chrono::seconds duration;
  std::int64_t scoreLimit;
  std::int64_t firstPrize;  // In coins.
};

// Every category, in the order of their numbers, which start at 1.
std::span<const TournamentRules> TournamentCategories();

// The tournaments of a category follow one another without a gap. Which one is running follows from the clock alone,
// so nothing has to start or end them, and any number of servers agree.
struct Tournament {
  const TournamentRules* rules;
  std::int64_t startTime;  // Unix seconds.

  static Tournament RunningAt(const TournamentRules& rules, std::chrono::system_clock::time_point now);

  std::string Id() const;
  bool HasEnded(std::chrono::system_clock::time_point now) const;
  std::int64_t Prize(const Standing& standing) const;
};

struct TournamentEntry {
  Tournament tournament;
  bool claimed = false;
};

// One player's tournaments as a transaction sees them: of each category, the last one joined.
class TournamentEntries {
 public:
  TournamentEntries(Transaction& transaction, const Player& player) : m_transaction(transaction), m_player(player) {}

  std::optional<TournamentEntry> Find(const TournamentRules& rules);
  Standing StandingIn(const Tournament& tournament);

  // Takes the place of the earlier entry of the category, with a score of 0.
  void Join(const Tournament& tournament, std::chrono::system_clock::time_point now);
  void MarkClaimed(const Tournament& tournament);

 private:
  Transaction& m_transaction;
  const Player& m_player;
};

}  // namespace server
