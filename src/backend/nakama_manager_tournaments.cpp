/*
 * Keeps the player's tournament entries and calls the tournament procedures: join, update score,
 * get ranking and claim prize. UpdateTournamentsData fills m_tournamentsData from the user's
 * metadata, DefineTournamentState picks the latest entry of a category from it, and
 * UpdateTournamentScore relies on both, so the entries must be loaded before a score can go out.
 * Joining and ranking rethrow failures after logging them, while the score update and the claim
 * end them here.
 */
#include "backend/helpers.h"
#include "backend/nakama_log.h"
#include "backend/nakama_manager.h"
#include "backend/page_reader.h"
#include "backend/string_data.h"
#include "engine/data/text.h"

namespace sonarra {
namespace {

using engine::Task;

// The limit given to a joined tournament when the reply has no readable one; the ranking falls
// back to 0 instead.
constexpr int kNoScoreLimit = -1;

void LogFailure(const char* procedure, std::string_view reason) {
  nakama_log::Error("{} error: {}", procedure, reason);
}

// Logs the server's reason when it has said no.
bool IsRefusal(const char* procedure, const Reply& reply) {
  // A refusal is an ordinary outcome for the two callers, which return nullopt, whereas a failed
  // call or a malformed reply reaches their callers as an exception.
  if (reply.Has(StringData::Error)) LogFailure(procedure, reply.Text(StringData::Error));
  return reply.Has(StringData::Error);
}

// Leaves limitedScore at its default, because the limit sits in the outer reply and the callers
// add it afterwards. All four keys are required.
TournamentData ReadTournament(const Reply& tournament) {
  return {tournament.Text(StringData::Title), tournament.Text(StringData::Description),
          tournament.Int64(StringData::Start_Time), tournament.Int(StringData::Duration)};
}

// An absent key reads as empty text, so absence and unreadable text are both left to the parser
// and end in the fallback instead of a throw.
int ReadScoreLimit(const Reply& reply, int fallback) {
  return engine::text::ParseInt(reply.TextOrEmpty(StringData::Limited_Score)).value_or(fallback);
}

TournamentStatus ReadStatus(const Reply& entry, std::int64_t now) {
  // The same as start + duration < now, so the last second still counts as active. With start 1000
  // and duration 600 the state is Active at 1600 and Inactive from 1601. A start in the future is
  // Active too.
  const bool ended = entry.Int64(StringData::Start_Time) < now - entry.Int(StringData::Duration);
  const TournamentState state = ended ? TournamentState::Inactive : TournamentState::Active;
  // Without both keys the claim and the rank keep their defaults, false and -1, which
  // UpdateTournamentScore takes as no prize waiting.
  if (!entry.Has(StringData::Is_Claimed) || !entry.Has(StringData::Rank)) return {state};
  return {state, entry.Bool(StringData::Is_Claimed), entry.Int(StringData::Rank)};
}

}  // namespace

void NakamaManager::UpdateTournamentsData() {
  const auto metadata = GetUserMetadata();
  const auto found = metadata.find(StringData::TournamentsData);
  if (found == metadata.end()) return;
  try {
    const Reply entries = Reply::Parse(found->second);
    // Cleared only after the parse has succeeded, so malformed text leaves the earlier entries in
    // place, as does metadata without the key.
    m_tournamentsData.clear();
    for (const std::string& key : entries.Keys()) {
      // The inner try confines a bad entry to itself; the rest are still stored.
      try {
        m_tournamentsData.push_back(entries.Map(key));
      } catch (const std::exception& error) {
        nakama_log::Error("Skipped a tournament entry: {}", error.what());
      }
    }
  } catch (const std::exception& error) {
    nakama_log::Error("Skipped the tournament entries: {}", error.what());
  }
}

TournamentStatus NakamaManager::DefineTournamentState(TournamentType type) const {
  const std::int64_t now = Helpers::DateTimeToUnixTimestamp(engine::DateTime::Now());
  // The category is compared as text. Weekly becomes "3", which matches an entry that holds 3 or
  // "3", since Reply reads both alike.
  const std::string category = std::to_string(static_cast<int>(type));
  TournamentStatus status;
  std::int64_t latestStart = 0;
  for (const Reply& entry : m_tournamentsData) {
    if (entry.TextOrEmpty(StringData::Category) != category) continue;
    if (!entry.Has(StringData::Start_Time) || !entry.Has(StringData::Duration)) continue;
    try {
      const std::int64_t start = entry.Int64(StringData::Start_Time);
      // The latest start wins whatever the order of the entries. Of two equal starts the first
      // stays, and a start of 0 or less is never picked.
      if (start <= latestStart) continue;
      status = ReadStatus(entry, now);
      // Raised only once ReadStatus has succeeded. Otherwise a malformed entry with a late start
      // would hide an older, readable one.
      latestStart = start;
    } catch (const std::exception& error) {
      nakama_log::Error("Skipped a tournament entry: {}", error.what());
    }
  }
  return status;
}

NakamaManager::Request NakamaManager::TournamentRequest(const char* procedure, TournamentType type) const {
  return Request(procedure)
      .Add(StringData::User_ID, User()->id)
      .Add(StringData::TournamentCategory, static_cast<int>(type));
}

// Gives nullopt when not ready or refused. Other failures are thrown, so a caller has to handle
// both.
Task<std::optional<std::pair<std::string, TournamentData>>> NakamaManager::JoinTournament(TournamentType type,
                                                                                          Cancellation cancel) {
  if (!CheckReady()) co_return std::nullopt;
  const Request request = TournamentRequest(Constants::RPC_JoinTournament, type);
  try {
    const Reply reply = co_await Call(request, cancel);
    if (IsRefusal(request.Procedure(), reply)) co_return std::nullopt;
    // The message, the id and the tournament object are all required; a reply that lacks one goes
    // to the catch block even though it holds no error.
    const std::string message = reply.Text(StringData::Message);
    const std::string id = reply.Text(StringData::Tournament_Id);
    nakama_log::Info("{} success. Returned message: \n{}", request.Procedure(), message);
    nakama_log::Info("Joined tournament with tournament_id: {}", id);
    TournamentData tournament = ReadTournament(reply.Map(StringData::Tournament));
    tournament.limitedScore = ReadScoreLimit(reply, kNoScoreLimit);
    co_return std::make_pair(id, tournament);
  } catch (const std::exception& error) {
    LogFailure(request.Procedure(), error.what());
    throw;
  }
}

void NakamaManager::UpdateTournamentScore(int score, Operator op, TournamentType type, Cancellation cancel) {
  if (!CheckReady() || m_tournamentsData.empty()) return;
  const TournamentStatus status = DefineTournamentState(type);
  // Rank 3 in an ended tournament with the prize unclaimed holds back new scores until the stored
  // entries show the claim. A rank of -1, as when no entry matches, lets the score go out.
  const bool prizeIsWaiting = status.rank != -1 && status.state == TournamentState::Inactive && !status.isClaimed;
  if (prizeIsWaiting) return;

  Request request(Constants::RPC_UpdateTournamentScore);
  request.Add(StringData::User_ID, User()->id)
      .Add(StringData::Operator, op == Operator::Increase ? OperatorType::Increase : OperatorType::Best)
      .Add(StringData::Score, score)
      .Add(StringData::TournamentCategory, static_cast<int>(type));
  // Started without waiting, so the caller learns nothing of the outcome; SendTournamentScore only
  // logs it.
  StartTask(SendTournamentScore(request, cancel));
}

Task<> NakamaManager::SendTournamentScore(Request request, Cancellation cancel) {
  try {
    const Reply reply = co_await Call(request, cancel);
    reply.ThrowIfError();
    nakama_log::Info("{} success: {}", request.Procedure(), reply.Text(StringData::Message));
  } catch (const std::exception& error) {
    LogFailure(request.Procedure(), error.what());
  }
}

Task<std::optional<std::pair<LeaderboardData, TournamentData>>> NakamaManager::GetTournamentRanking(
    TournamentType type, Cancellation cancel) {
  if (!CheckReady()) co_return std::nullopt;
  const Request request = TournamentRequest(Constants::RPC_GetTournamentInfo, type);
  try {
    const Reply reply = co_await Call(request, cancel);
    if (IsRefusal(request.Procedure(), reply)) co_return std::nullopt;
    const LeaderboardData page = ReadTournamentPage(reply);
    TournamentData tournament;
    // Optional here, unlike in JoinTournament: a ranking without the tournament object keeps an
    // empty title and zero times.
    if (reply.Has(StringData::Tournament)) tournament = ReadTournament(reply.Map(StringData::Tournament));
    tournament.limitedScore = ReadScoreLimit(reply, 0);
    nakama_log::Info("Get tournament ranking successful!");
    co_return std::make_pair(page, tournament);
  } catch (const std::exception& error) {
    LogFailure(request.Procedure(), error.what());
    throw;
  }
}

Task<bool> NakamaManager::ClaimTournamentPrize(TournamentType type, Cancellation cancel) {
  if (!CheckReady()) co_return false;
  const Request request = TournamentRequest(Constants::RPC_ClaimTournamentPrize, type);
  try {
    const Reply reply = co_await Call(request, cancel);
    reply.ThrowIfError();
    nakama_log::Info("Claimed tournament prize successfully! Fetching user account data");
    // The claim has been accepted by now. The account update isn't awaited, so true speaks for the
    // claim and not for the arrival of new account data.
    UpdateAccount({}, {}, cancel);
    co_return true;
  } catch (const std::exception& error) {
    LogFailure(request.Procedure(), error.what());
    co_return false;
  }
}

}  // namespace sonarra
