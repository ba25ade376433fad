/*
 * Turns HTTP requests under /v1/ into calls on a player's data. A login trades an app key and an
 * id for two tokens, and a refresh trades one of these for a new auth token. The other routes go
 * through `Serve`, which checks the auth token, opens a transaction with the route's access, loads
 * the player, runs the route's function and commits. Failures are thrown as a `Refusal`, which
 * skips the commit.
 */
#include "server/api/api.h"

#include <httplib.h>

#include "server/api/calls.h"
#include "server/http/refusal.h"
#include "server/store/crypto.h"
#include "server/store/data_folder.h"
#include "server/store/schema.h"

namespace server {

// The name is a URL path for the account routes, and the part after /v1/rpc/ for procedures. A
// function that changes data needs `Access::Write`, which also makes `Serve` take the player's
// lock.
struct Route {
  std::string_view name;
  Access access;
  Json (*answer)(const Call&);
};

namespace {

using httplib::Request;

constexpr Route kGetAccount{"/v1/account", Access::Read, GetAccount};
constexpr Route kUpdateAccount{"/v1/account", Access::Write, UpdateAccount};
constexpr Route kLinkIdentity{"/v1/account/link", Access::Write, LinkIdentity};

constexpr Route kProcedures[] = {
    {"leaderboard_utils.get_leaderboard_ranking", Access::Read, GetLeaderboardPage},
    {"leaderboard_utils.get_leaderboard_battle_online", Access::Read, GetLeaderboardPage},
    {"leaderboard_utils.get_leaderboard_metadata", Access::Read, GetLeaderboardMetadata},
    {"user_utils.update_avatar_frame", Access::Write, UpdateAvatarAndFrame},
    {"user_utils.update_user_metadata_field", Access::Write, UpdateMetadataField},
    {"clientrpc.leaderboard_submit_score_rpc", Access::Write, SubmitScore},
    {"clientrpc.join_tournament", Access::Write, JoinTournament},
    {"clientrpc.update_tournament_score", Access::Write, UpdateTournamentScore},
    {"clientrpc.get_tournament_info", Access::Read, GetTournamentInfo},
    {"clientrpc.claim_tournament_prize", Access::Write, ClaimTournamentPrize},
    {"clientrpc.validate_local_currency_transaction", Access::Read, ValidateCurrencyChange},
};

const Route& FindProcedure(const std::string& id) {
  const auto found = std::ranges::find(kProcedures, std::string_view(id), &Route::name);
  if (found == std::end(kProcedures)) throw Refusal(Status::NotFound, "no such procedure");
  return *found;
}

// Not 401: that tells the game to log in again, which would not help.
void RequireKey(const Request& request, const std::string& key) {
  // With no key configured, every request is refused, even one that sends no key either.
  if (key.empty() || !SameSecret(request.get_header_value("X-App-Key"), key)) {
    throw Refusal(Status::Forbidden, "wrong key");
  }
}

// A genuine token can outlive its account when the database is replaced.
Player RequireAccount(Transaction& transaction, const std::string& userId) {
  const auto player = Accounts(transaction).Find(userId);
  if (!player) throw Refusal(Status::Unauthorized, "no such account");
  return *player;
}

template <class Answer>
httplib::Server::Handler Reply(Answer answer) {
  return [answer](const Request& request, httplib::Response& response) {
    response.set_content(answer(request).dump(), "application/json");
    response.set_header("Cache-Control", "no-store");
  };
}

}  // namespace

// A signing secret or database that is not configured comes from the data folder.
Api::Api(const Options& options)
    : m_options(options),
      m_tokens(options.signingSecret.empty() ? LoadSigningSecret(options.dataDir) : options.signingSecret),
      m_database(options.database, options.database.empty() ? PrepareSqliteFile(options.dataDir) : "") {
  CreateSchema(m_database);
}

void Api::AddRoutes(httplib::Server& http) {
  // The handlers keep a reference to the route itself, so `serve` may only be given routes that
  // outlive the server, as the constants above do.
  const auto serve = [this](const Route& route) {
    return Reply([this, &route](const Request& request) { return Serve(route, request); });
  };
  http.Post("/v1/login/(device|custom)", Reply([this](const Request& request) { return LogIn(request); }));
  http.Post("/v1/login/refresh", Reply([this](const Request& request) { return Refresh(request); }));
  http.Get(std::string(kGetAccount.name), serve(kGetAccount));
  http.Post(std::string(kUpdateAccount.name), serve(kUpdateAccount));
  http.Post(std::string(kLinkIdentity.name), serve(kLinkIdentity));
  // The key is checked before the name is looked up, so a wrong key gets the same answer whether
  // or not the procedure exists.
  http.Post("/v1/rpc/(.{1,80})", Reply([this](const Request& request) {
              RequireKey(request, m_options.keys.httpKey);
              return Serve(FindProcedure(request.matches[1]), request);
            }));
}

Json Api::LogIn(const Request& request) {
  RequireKey(request, m_options.keys.serverKey);
  const Payload payload(request.body);
  const Login login{request.matches[1], payload.Text("id")};
  const bool create = payload.Flag("create");

  Transaction transaction(m_database, create ? Access::Write : Access::Read);
  Accounts accounts(transaction);
  // With `create` set, a username is required even if the account already exists, because it is
  // read before the search.
  const auto player = create ? accounts.FindOrCreate(login, payload.Text("username")) : accounts.Find(login);
  if (!player) throw Refusal(Status::NotFound, "no such account");
  // Committed before the tokens are made, so that none is issued for a new account that could not
  // be saved.
  transaction.Commit();
  return {{"token", m_tokens.Issue(TokenKind::Auth, *player, m_options.clock())},
          {"refresh_token", m_tokens.Issue(TokenKind::Refresh, *player, m_options.clock())}};
}

Json Api::Refresh(const Request& request) {
  RequireKey(request, m_options.keys.serverKey);
  const std::string userId = Authorize(TokenKind::Refresh, request);
  // Nothing is written here, so there is no commit. The refresh token itself is not renewed.
  Transaction transaction(m_database, Access::Read);
  return {{"token", m_tokens.Issue(TokenKind::Auth, RequireAccount(transaction, userId), m_options.clock())}};
}

Json Api::Serve(const Route& route, const Request& request) {
  const std::string userId = Authorize(TokenKind::Auth, request);
  const Payload payload(request.body);
  // The token alone decides who the player is. A `user_id` in the body may be missing, but must
  // match if sent.
  if (payload.OptionalText("user_id").value_or(userId) != userId) {
    throw Refusal(Status::Forbidden, "user_id is not the token's");
  }

  Transaction transaction(m_database, route.access);
  // One player's writes take turns, so that the rules may read a value and then change it.
  if (route.access == Access::Write) transaction.Lock("player " + userId);
  // Read after the lock is taken, so that a write starts from what the player's previous write
  // left.
  const Player player = RequireAccount(transaction, userId);
  // The call holds references to these locals, so a route's function must not keep it.
  Json reply = route.answer({transaction, player, payload, m_options.clock()});
  transaction.Commit();
  return reply;
}

// A missing header, another scheme and a token that fails the check for `kind` all end in the same
// refusal.
std::string Api::Authorize(TokenKind kind, const Request& request) const {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  if (header.starts_with(kScheme)) {
    if (auto userId = m_tokens.Verify(kind, header.substr(kScheme.size()), m_options.clock())) return *userId;
  }
  throw Refusal(Status::Unauthorized, "the token is missing, not valid or expired");
}

}  // namespace server
