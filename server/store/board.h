#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/store/accounts.h"
#include "server/store/database.h"

namespace server {

// A place in a board's order: the higher score first, and of equal scores the earlier one. No two are alike.
struct Place {
  std::int64_t score = 0;
  std::int64_t seniority = 0;
  std::string userId;
};

// Points just after or just before a row rather than at an offset, so that paging survives new scores.
struct Cursor {
  enum class Direction : char { After = 'a', Before = 'b' };

  Direction direction = Direction::After;
  Place place;

  std::string ToText() const;
  static std::optional<Cursor> FromText(const std::string& text);
};

struct Standing {
  Player player;
  Place place;
  std::int64_t rank = 0;
};

struct Page {
  std::vector<Standing> rows;
  std::optional<Cursor> previous;
  std::optional<Cursor> next;
};

// One leaderboard as a transaction sees it: the whole world's, or the part of it from one country.
class Board {
 public:
  Board(Transaction& transaction, std::string id, std::optional<std::string> country = std::nullopt);

  // Keeps the better of this score and the player's earlier one.
  void Submit(const Player& player, std::int64_t score, std::chrono::system_clock::time_point now);

  std::optional<Standing> StandingOf(const Player& player);
  Page Read(std::int64_t limit, const std::optional<Cursor>& cursor = std::nullopt);

 private:
  std::vector<Standing> ReadRows(std::int64_t limit, const std::optional<Cursor>& cursor);
  std::int64_t RankOf(const Place& place);
  std::string Filter() const;
  Bindings FilterBindings(const Place* place) const;

  Transaction& m_transaction;
  std::string m_id;
  std::optional<std::string> m_country;
};

}  // namespace server
