/*
 * Answers the game's tournament calls: listing a player's entries, joining, scoring, reading a
 * ranking and claiming a prize. They find the player's entry for a category through
 * `TournamentEntries`, in the transaction that the call carries. Apart from the listing, they
 * decide by whether the entry's tournament has ended, whether its prize is claimed, or both. An
 * entry is scored until its tournament ends and can be claimed only after that.
 */
#include <fmt/format.h>

#include "server/api/calls.h"
#include "server/http/refusal.h"
#include "server/store/tournaments.h"

namespace server {
namespace {

constexpr std::int64_t kRankingRows = 100;

const TournamentRules& ReadCategory(const Call& call) {
  const auto categories = TournamentCategories();
  // Categories count from 1 in the payload and from 0 in the table, so category 1 is the first
  // row.
  return categories[call.payload.Integer("tournament_category", 1, std::ssize(categories)) - 1];
}

Json Error(const char* reason) { return {{"error", reason}}; }

Json TournamentJson(const Tournament& tournament) {
  return {{"tournament_id", tournament.Id()},   {"category", tournament.rules->category},
          {"title", tournament.rules->title},   {"description", tournament.rules->description},
          {"start_time", tournament.startTime}, {"duration", tournament.rules->duration.count()}};
}

}  // namespace

Json TournamentEntriesJson(const Call& call) {
  TournamentEntries entries(call.transaction, call.player);
  // Starts as an object so that a player without entries gets {} and not null.
  Json all = Json::object();
  for (const TournamentRules& rules : TournamentCategories()) {
    const auto entry = entries.Find(rules);
    if (!entry) continue;
    Json& json = all[entry->tournament.Id()] = TournamentJson(entry->tournament);
    json["is_claimed"] = entry->claimed;
    json["rank"] = entries.StandingIn(entry->tournament).rank;
  }
  return all;
}

Json JoinTournament(const Call& call) {
  const TournamentRules& rules = ReadCategory(call);
  const Tournament running = Tournament::RunningAt(rules, call.now);
  TournamentEntries entries(call.transaction, call.player);
  const auto entry = entries.Find(rules);
  const bool alreadyIn = entry && !entry->tournament.HasEnded(call.now);
  if (!alreadyIn) {
    // The new entry takes the old one's place, and a prize must not be lost with it.
    if (entry && !entry->claimed && entry->tournament.Prize(entries.StandingIn(entry->tournament)) > 0) {
      return Error("Claim your last prize first.");
    }
    // Reached with no entry at all, or with one that has ended and is either claimed or worth no
    // prize.
    entries.Join(running, call.now);
  }
  return {{"message", alreadyIn ? "You are already in this tournament." : "Welcome to the tournament!"},
          {"tournament_id", running.Id()},
          {"tournament", TournamentJson(running)},
          {"limited_score", rules.scoreLimit}};
}

Json UpdateTournamentScore(const Call& call) {
  const TournamentRules& rules = ReadCategory(call);
  const std::string op = call.payload.Text("operator");
  // An unknown operator is thrown as a refusal with a status, while a player who hasn't joined
  // gets an ordinary reply that holds an error.
  if (op != "incr" && op != "best") throw Refusal(Status::BadRequest, "operator is neither incr nor best");
  std::int64_t score = call.payload.Integer("score");

  TournamentEntries entries(call.transaction, call.player);
  const auto entry = entries.Find(rules);
  if (!entry || entry->tournament.HasEnded(call.now)) return Error("Join the running tournament first.");
  const std::int64_t held = entries.StandingIn(entry->tournament).place.score;
  // With a limit of 1000 and 900 held, incr 200 makes 1100, cut to 1000, while best 200 keeps the
  // 900. What is submitted is the new total, not the difference.
  score = std::min(op == "incr" ? held + score : std::max(held, score), rules.scoreLimit);
  Board(call.transaction, entry->tournament.Id()).Submit(call.player, score, call.now);
  return {{"message", fmt::format("Your score is {}.", score)}};
}

Json GetTournamentInfo(const Call& call) {
  const TournamentRules& rules = ReadCategory(call);
  // A player keeps seeing the final ranking of a tournament until its prize is claimed.
  const auto entry = TournamentEntries(call.transaction, call.player).Find(rules);
  // An unclaimed entry decides what is shown whether its tournament is running or over. With no
  // entry, or a claimed one, it is the tournament running now.
  const Tournament shown = entry && !entry->claimed ? entry->tournament : Tournament::RunningAt(rules, call.now);
  Board board(call.transaction, shown.Id());

  Json reply = RowsJson(board.Read(kRankingRows));
  reply["owner_account"] = PlayerJson(call.player);
  reply["owner_records"] = Json::array();
  // The player's own row is looked up apart from the rows read above, so it doesn't depend on
  // being among them. Without a standing the list stays empty.
  if (const auto own = board.StandingOf(call.player)) reply["owner_records"].push_back(RecordJson(*own));
  reply["tournament"] = TournamentJson(shown);
  reply["limited_score"] = rules.scoreLimit;
  return reply;
}

Json ClaimTournamentPrize(const Call& call) {
  TournamentEntries entries(call.transaction, call.player);
  const auto entry = entries.Find(ReadCategory(call));
  if (!entry || entry->claimed) return Error("There is no prize to claim.");
  if (!entry->tournament.HasEnded(call.now)) return Error("The tournament is still running.");
  // A later claim then stops at the `claimed` check above. An entry worth 0 is marked too, which
  // lets `GetTournamentInfo` move on to the running tournament.
  entries.MarkClaimed(entry->tournament);
  const Standing standing = entries.StandingIn(entry->tournament);
  return {{"rank", standing.rank}, {"prize", entry->tournament.Prize(standing)}};
}

}  // namespace server
