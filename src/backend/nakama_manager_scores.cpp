/*
 * Fetches leaderboard pages and metadata, submits scores and checks currency changes by calling
 * server procedures. The public coroutines test readiness, build a Request and await Call. What
 * Call or the reading of its reply throws is logged and becomes an empty result, so callers see
 * failure as nullopt, a default SubmittedScore or false. The request builders dereference the user
 * or the session, so they run only after the readiness test.
 */
#include "backend/helpers.h"
#include "backend/nakama_log.h"
#include "backend/nakama_manager.h"
#include "backend/page_reader.h"
#include "backend/string_data.h"

namespace sonarra {

using engine::Task;

// Holds the fields that both page procedures share. It dereferences User(), so both callers pass
// CheckReady first.
NakamaManager::Request NakamaManager::PageRequest(const char* procedure, std::string leaderboardId, int limit,
                                                  std::string cursor, int defaultScore) const {
  return Request(procedure)
      .Add(StringData::LeaderboardId, std::move(leaderboardId))
      .Add(StringData::User_ID, User()->id)
      .Add(StringData::Limit, limit)
      .Add(StringData::Default_Score, defaultScore)
      .Add(StringData::Cursor, std::move(cursor));
}

Task<std::optional<LeaderboardData>> NakamaManager::GetLeaderboardData(std::string leaderboardId, int limit,
                                                                       std::string cursor, int defaultScore,
                                                                       bool isLocalLeaderboard, Cancellation cancel) {
  if (!CheckReady()) co_return std::nullopt;
  Request request = PageRequest(Constants::RPC_GetLeaderboardRanking, leaderboardId, limit, cursor, defaultScore);
  request.AddFlag(StringData::Is_Local_Leaderboard, isLocalLeaderboard);
  // FetchPage gives nullopt both for a thrown failure and for a reply that lacks a part of the
  // page; only the first is logged.
  co_return co_await FetchPage(request, cancel);
}

Task<std::optional<LeaderboardData>> NakamaManager::GetLeaderboardBattleOnlineData(std::string leaderboardId, int limit,
                                                                                   std::string cursor, int defaultScore,
                                                                                   Cancellation cancel) {
  if (!CheckReady()) co_return std::nullopt;
  const Request request =
      PageRequest(Constants::RPC_GetLeaderboardBattleOnline, leaderboardId, limit, cursor, defaultScore);
  co_return co_await FetchPage(request, cancel);
}

// The request is taken by value so that the coroutine owns it across the wait and can still name
// the procedure in the catch block.
Task<std::optional<LeaderboardData>> NakamaManager::FetchPage(Request request, Cancellation cancel) {
  try {
    co_return ReadLeaderboardPage(co_await Call(request, cancel));
  } catch (const std::exception& error) {
    nakama_log::Error("RPC {} Error: {}", request.Procedure(), error.what());
    co_return std::nullopt;
  }
}

Task<std::optional<std::string>> NakamaManager::GetLeaderboardMetadata(std::string leaderboardId, Cancellation cancel) {
  if (!CheckReady()) co_return std::nullopt;
  Request request(Constants::RPC_GetLeaderboardMetadata);
  request.Add(StringData::LeaderboardId, leaderboardId);
  try {
    const Reply reply = co_await Call(request, cancel);
    // Text throws when the key is missing, which ends in the catch below as nullopt. Metadata sent
    // as a nested object comes back as its JSON text.
    co_return reply.Text(StringData::Metadata);
  } catch (const std::exception& error) {
    nakama_log::Error("RPC Error: {}", error.what());
    co_return std::nullopt;
  }
}

// The id and name come from the session here, while page requests take the id from User().
NakamaManager::Request NakamaManager::ScoreRequest(int score, std::string leaderboardId) const {
  return Request(Constants::RPC_LeaderboardSubmitScore)
      .Add(StringData::Score, score)
      .Add(StringData::LeaderboardId, std::move(leaderboardId))
      .Add(StringData::User_ID, m_session->userId)
      .Add(StringData::Username, m_session->username);
}

Task<SubmittedScore> NakamaManager::SubmitLeaderboardScore(int score, std::string leaderboardId,
                                                           bool isLocalLeaderboard, Cancellation cancel) {
  // Setup runs before the readiness test, so the test sees whatever setup has changed. The page
  // reads skip this step.
  SetupSDK();
  if (!CheckReady()) co_return SubmittedScore{};
  Request request = ScoreRequest(score, leaderboardId);
  // The country and the local flag belong to this procedure call alone; battle scores go out with
  // just the shared fields.
  request.Add(StringData::Country_Code, User()->location).AddFlag(StringData::Is_Local_Leaderboard, isLocalLeaderboard);
  co_return co_await SendScore(request, score, cancel);
}

Task<SubmittedScore> NakamaManager::SubmitBattleOnlineScore(int score, std::string leaderboardId, Cancellation cancel) {
  SetupSDK();
  if (!CheckReady()) co_return SubmittedScore{};
  const Request request = ScoreRequest(score, leaderboardId);
  co_return co_await SendScore(request, score, cancel);
}

// On success the score returned is the one passed in, and the reply supplies only the rank. A
// failure gives the same default value as not being ready.
Task<SubmittedScore> NakamaManager::SendScore(Request request, int score, Cancellation cancel) {
  nakama_log::Info("Calling RPC");
  try {
    const Reply reply = co_await Call(request, cancel);
    // This must come before the rank is read: a refusal without a rank would otherwise be logged
    // as a missing key instead of with the server's reason.
    reply.ThrowIfError();
    co_return SubmittedScore{score, reply.Int(StringData::Rank)};
  } catch (const std::exception& error) {
    nakama_log::Error("{} RPC Error: {}", request.Procedure(), error.what());
    co_return SubmittedScore{};
  }
}

Task<bool> NakamaManager::ValidateVirtualCurrencyTransaction(std::string currencyName, int prevAmount, int amount,
                                                             std::string source, Cancellation cancel) {
  if (!IsReady()) {
    nakama_log::Error("Nakama is not available");
    co_return false;
  }
  Request request(Constants::RPC_ValidateLocalCurrencyTransaction);
  // The hash covers the values in the order prevAmount, currencyName, amount, source, which isn't
  // the order of the fields. A change from 100 to 150 of "gold" from "shop" hashes the text
  // "100-gold-150-shop".
  request.Add(StringData::User_ID, User()->id)
      .Add(StringData::CurrencyName, currencyName)
      .Add(StringData::PrevAmount, prevAmount)
      .Add(StringData::Amount, amount)
      .Add(StringData::Source, source)
      .Add(StringData::Hash,
           Helpers::GetHashString(fmt::format("{}-{}-{}-{}", prevAmount, currencyName, amount, source)));
  try {
    const Reply reply = co_await Call(request, cancel);
    // An absent result counts as a rejection without an error in the log, since Has spares Bool
    // the missing key. A result that is neither true nor false throws and also ends as false.
    co_return reply.Has(StringData::Result) && reply.Bool(StringData::Result);
  } catch (const std::exception& error) {
    nakama_log::Error("{} error: {}", request.Procedure(), error.what());
    co_return false;
  }
}

}  // namespace sonarra
