/*
 * Serves pages of a leaderboard and takes in scores. A request names one of the fixed boards and
 * may ask for its local version; `OpenBoard` turns that into a `Board` on the call's transaction,
 * which does the paging, ranking and storing. The rest shapes standings as JSON.
 */
#include <algorithm>

#include "server/api/calls.h"
#include "server/http/refusal.h"

namespace server {
namespace {

constexpr std::int64_t kMaxPageRows = 100;
constexpr std::int64_t kUnranked = -1;

struct BoardInfo {
  std::string_view id;
  const char* title;
  const char* unit;
};

constexpr BoardInfo kBoards[] = {
    {"leaderboard_all_time", "All time", "stars"},
    {"leaderboard_season", "Season", "stars"},
    {"leaderboard_ranking_Amateur", "Amateur battles", "points"},
    {"leaderboard_ranking_Professional", "Professional battles", "points"},
    {"leaderboard_ranking_SuperStar", "Superstar battles", "points"},
};

const BoardInfo& FindBoard(const Payload& payload) {
  const std::string id = payload.Text("leaderboard_id");
  const auto found = std::ranges::find(kBoards, std::string_view(id), &BoardInfo::id);
  if (found == std::end(kBoards)) throw Refusal(Status::NotFound, "no such leaderboard");
  return *found;
}

// The country is always the account's, whatever a payload says, so that a player is on one local board only.
Board OpenBoard(const Call& call) {
  const bool local = call.payload.Flag("is_local_leaderboard");
  // The id must be in the table, so a request can't open a board under a made-up name.
  return {call.transaction, std::string(FindBoard(call.payload).id),
          local ? std::optional(call.player.location) : std::nullopt};
}

// A missing or empty cursor is not refused, but any other text that can't be read as a cursor is.
std::optional<Cursor> ReadCursor(const Payload& payload) {
  const std::string text = payload.OptionalText("cursor").value_or("");
  const auto cursor = Cursor::FromText(text);
  if (!cursor && !text.empty()) throw Refusal(Status::BadRequest, "cursor is not one of this server's");
  return cursor;
}

}  // namespace

Json RecordJson(const Standing& standing) {
  return {{"owner_id", standing.player.id},
          {"username", standing.player.username},
          {"score", standing.place.score},
          {"rank", standing.rank}};
}

// Both lists are filled in one pass, so the record and the account at the same index belong
// together.
Json RowsJson(const Page& page) {
  Json records = Json::array();
  Json accounts = Json::array();
  for (const Standing& row : page.rows) {
    records.push_back(RecordJson(row));
    accounts.push_back(PlayerJson(row.player));
  }
  return {{"records", std::move(records)}, {"accounts", std::move(accounts)}};
}

Json GetLeaderboardPage(const Call& call) {
  Board board = OpenBoard(call);
  // A limit of 500 is cut to 100, while 0 or a missing limit is refused.
  const std::int64_t limit = std::min(call.payload.Integer("limit", 1), kMaxPageRows);
  // Built before the lookup, so `default_score` is required even from a player who has a standing.
  const Standing unranked{call.player, {call.payload.Integer("default_score", -kMaxInt)}, kUnranked};
  const Page page = board.Read(limit, ReadCursor(call.payload));

  Json reply = RowsJson(page);
  reply["owner_record"] = RecordJson(board.StandingOf(call.player).value_or(unranked));
  reply["owner_account"] = PlayerJson(call.player);
  if (page.previous) reply["prev_cursor"] = page.previous->ToText();
  if (page.next) reply["next_cursor"] = page.next->ToText();
  return reply;
}

Json GetLeaderboardMetadata(const Call& call) {
  const BoardInfo& board = FindBoard(call.payload);
  return {{"metadata", {{"title", board.title}, {"unit", board.unit}, {"operator", "best"}}}};
}

Json SubmitScore(const Call& call) {
  Board board = OpenBoard(call);
  board.Submit(call.player, call.payload.Integer("score"), call.now);
  // Read back from the board, so the reply holds the standing as kept, not the score as sent.
  // `value()` relies on `Submit` having left one.
  return RecordJson(board.StandingOf(call.player).value());
}

}  // namespace server
