/*
 * Ranks the scores of one board by comparing score, seniority and user id together, so that ties
 * are settled too. To build a page, `ReadRows` fetches the rows on one side of a cursor's place,
 * `RankOf` counts those ahead of the first row, and `Read` numbers the others from there. `Filter`
 * and `FilterBindings` supply a condition and its values to both queries, so they have to change
 * together.
 */
#include "server/store/board.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace server {
namespace {

using std::int64_t;
using std::string;

constexpr const char* kAheadOfPlace = " AND (s.score, s.seniority, s.user_id) > (:score, :seniority, :user_id)";
constexpr const char* kBehindPlace = " AND (s.score, s.seniority, s.user_id) < (:score, :seniority, :user_id)";
constexpr const char* kBestFirst = " ORDER BY s.score DESC, s.seniority DESC, s.user_id DESC";
// Reading back starts with the rows nearest the cursor, which are the worst of those ahead of it.
constexpr const char* kWorstFirst = " ORDER BY s.score, s.seniority, s.user_id";

bool GoesBack(const std::optional<Cursor>& cursor) { return cursor && cursor->direction == Cursor::Direction::Before; }

}  // namespace

string Cursor::ToText() const {
  return fmt::format("{}.{}.{}.{}", static_cast<char>(direction), place.score, place.seniority, place.userId);
}

std::optional<Cursor> Cursor::FromText(const string& text) {
  // The digit limits keep both numbers within 64 bits, so `stoll` can't overflow, and `[ab]`
  // admits just the two values of `Direction`.
  static const std::regex kForm(R"(([ab])\.(\d{1,10})\.(-?\d{1,18})\.([-\w]{1,36}))");
  std::smatch parts;
  if (!std::regex_match(text, parts, kForm)) return std::nullopt;
  return Cursor{static_cast<Direction>(text.front()), {std::stoll(parts[2]), std::stoll(parts[3]), parts[4]}};
}

Board::Board(Transaction& transaction, string id, std::optional<string> country)
    : m_transaction(transaction), m_id(std::move(id)), m_country(std::move(country)) {}

void Board::Submit(const Player& player, int64_t score, std::chrono::system_clock::time_point now) {
  // Once negated, an earlier time is the greater number: second 10 gives -10,000,000 and ranks
  // ahead of second 20 with -20,000,000.
  const int64_t seniority = -std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  // An equal score changes nothing, so the player keeps the earlier time and with it the better
  // place among ties.
  m_transaction.Execute(
      "INSERT INTO scores (user_id, board, country, score, seniority) "
      "VALUES (:user_id, :board, :country, :score, :seniority) ON CONFLICT (user_id, board) "
      "DO UPDATE SET score = excluded.score, seniority = excluded.seniority WHERE excluded.score > scores.score",
      {{"user_id", player.id},
       {"board", m_id},
       {"country", player.location},
       {"score", score},
       {"seniority", seniority}});
}

std::optional<Standing> Board::StandingOf(const Player& player) {
  const auto place = m_transaction.SelectOne<Place, int64_t, int64_t, string>(
      "SELECT score, seniority, user_id FROM scores WHERE user_id = :user_id AND board = :board",
      {{"user_id", player.id}, {"board", m_id}});
  if (!place) return std::nullopt;
  return Standing{player, *place, RankOf(*place)};
}

Page Board::Read(int64_t limit, const std::optional<Cursor>& cursor) {
  // One row more than asked for tells whether the board goes on.
  Page page{ReadRows(limit + 1, cursor)};
  if (page.rows.empty()) return page;
  const bool goesOn = std::ssize(page.rows) > limit;
  // The extra row is the last one read, so it has to go before the reversal. With limit 2 and a
  // cursor before rank 5, ranks 4, 3 and 2 arrive, 2 is dropped, and the page shows 3 and 4.
  if (goesOn) page.rows.pop_back();
  if (GoesBack(cursor)) std::ranges::reverse(page.rows);

  // Only the first row needs counting: no two places are alike, so the ranks run on from it.
  int64_t rank = cursor ? RankOf(page.rows.front().place) : 1;
  if (rank > 1) page.previous = Cursor{Cursor::Direction::Before, page.rows.front().place};
  // When going back, `goesOn` tells of rows ahead, not behind. A next page is offered anyway,
  // because the cursor's own place lies behind these rows.
  if (goesOn || GoesBack(cursor)) page.next = Cursor{Cursor::Direction::After, page.rows.back().place};
  for (Standing& row : page.rows) row.rank = rank++;
  return page;
}

std::vector<Standing> Board::ReadRows(int64_t limit, const std::optional<Cursor>& cursor) {
  // The limit is applied before the join, so that neither database can plan to visit every account.
  string rowsSql = "SELECT s.score, s.seniority, s.user_id FROM scores s" + Filter();
  if (cursor) rowsSql += GoesBack(cursor) ? kAheadOfPlace : kBehindPlace;
  const char* order = GoesBack(cursor) ? kWorstFirst : kBestFirst;
  // The order is given twice: inside it decides which rows the limit keeps, and outside it is
  // needed because a join promises no order.
  const string sql = fmt::format(
      "SELECT s.score, s.seniority, a.id, a.username, a.display_name, a.location, a.avatar_id, a.frame_id "
      "FROM ({0}{1} LIMIT :row_limit) s JOIN accounts a ON a.id = s.user_id{1}",
      rowsSql, order);
  Bindings bindings = FilterBindings(cursor ? &cursor->place : nullptr);
  bindings.emplace_back("row_limit", limit);

  std::vector<Standing> rows;
  for (const auto& [score, seniority, id, username, displayName, location, avatarId, frameId] :
       m_transaction.Select<int64_t, int64_t, string, string, string, string, int64_t, int64_t>(sql, bindings)) {
    rows.push_back({{id, username, displayName, location, avatarId, frameId}, {score, seniority, id}});
  }
  return rows;
}

int64_t Board::RankOf(const Place& place) {
  // Counting the higher scores apart from the ties saves comparing three columns in nearly every row.
  const string sql = fmt::format(
      "SELECT (SELECT COUNT(*) FROM scores s{0} AND s.score > :score) + (SELECT COUNT(*) FROM scores s{0} "
      "AND s.score = :score AND (s.seniority, s.user_id) > (:seniority, :user_id))",
      Filter());
  // With 3 higher scores and 2 ties placed better, the rank is 3 + 2 + 1 = 6. The row at `place`
  // isn't counted, as both comparisons are strict.
  return m_transaction.SelectValue<int64_t>(sql, FilterBindings(&place)).value() + 1;
}

string Board::Filter() const {
  return m_country ? " WHERE s.board = :board AND s.country = :country" : " WHERE s.board = :board";
}

Bindings Board::FilterBindings(const Place* place) const {
  Bindings bindings{{"board", m_id}};
  if (m_country) bindings.emplace_back("country", *m_country);
  if (place != nullptr) {
    bindings.emplace_back("score", place->score);
    bindings.emplace_back("seniority", place->seniority);
    bindings.emplace_back("user_id", place->userId);
  }
  return bindings;
}

}  // namespace server
