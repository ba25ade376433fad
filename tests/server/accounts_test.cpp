/*
 * Tests accounts, logins and request checks by talking to a running test server as players would.
 * An ApiPlayer logs in when it is built and then sends its token with its requests, so the tests
 * change identity by swapping that token. Time is moved by the server's own clock, and most tests
 * end by reading the account or the board back, to show what a refused request left behind.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <future>

#include "server/store/crypto.h"
#include "support/api_player.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::chrono::days;
using test::ApiPlayer;
using test::TestServer;

constexpr const char* kSetField = "user_utils.update_user_metadata_field";
constexpr const char* kSubmit = "clientrpc.leaderboard_submit_score_rpc";

TEST(Login, ADeviceAlwaysGetsItsOwnAccountEvenWhenItsFirstLoginsRace) {
  TestServer server;
  std::vector<std::future<std::string>> logins;
  // The logins use one name and so one device. The default launch policy may put some off until
  // get() is called, so how many really overlap can vary.
  for (int i = 0; i < 6; ++i) logins.push_back(std::async([&] { return ApiPlayer(server, "Ann").id; }));
  const ApiPlayer ann(server, "Ann");
  for (auto& login : logins) EXPECT_EQ(login.get(), ann.id);
  EXPECT_EQ(ann.Account()["username"], "Ann");
  EXPECT_NE(ApiPlayer(server, "Bob").id, ann.id);
  // With create turned off, an unknown device gets 404 instead of a new account.
  EXPECT_EQ(ann.Post("/v1/login/device", {{"id", "unknown"}, {"create", "False"}}).status, 404);
}

TEST(Login, TokensExpireAndOnlyARefreshTokenRenewsThem) {
  TestServer server;
  ApiPlayer ann(server, "Ann");
  // A copy of the same player that carries the refresh token where the ordinary one would be, so
  // each kind can be tried in the other's place.
  ApiPlayer refresher = ann;
  refresher.token = ann.refreshToken;
  EXPECT_EQ(ann.Send("/v1/login/refresh", "{}").status, 401);
  EXPECT_EQ(refresher.Submit(1).status, 401);

  // After 8 days the ordinary token has run out but the refresh token still works. The 60 days
  // further down bring the total to 68, which is past the refresh token's life too.
  server.Advance(days(8));
  EXPECT_EQ(ann.Submit(1).status, 401);
  ann.token = refresher.Send("/v1/login/refresh", "{}").body["token"];
  EXPECT_EQ(ann.Submit(1).status, 200);

  server.Advance(days(60));
  EXPECT_EQ(refresher.Send("/v1/login/refresh", "{}").status, 401);
}

TEST(Login, NobodyCanActAsAnotherPlayer) {
  TestServer server;
  const ApiPlayer ann(server, "Ann");
  ApiPlayer eve(server, "Eve");
  // One payload serves both calls, as it holds the fields of a score and of an avatar. It names
  // Ann while the token is Eve's: a valid token for the wrong player gives 403, and a token that
  // fails its check gives 401.
  const json forged{
      {"user_id", ann.id}, {"score", "9"}, {"leaderboard_id", "leaderboard_all_time"}, {"avatar_id", "4"}};
  EXPECT_EQ(eve.Call(kSubmit, forged).status, 403);
  EXPECT_EQ(eve.Call("user_utils.update_avatar_frame", forged).status, 403);

  // The player's id stands readable inside the token, so it can be replaced while the signature
  // stays the one made for Eve.
  const std::string edited = std::string(eve.token).replace(eve.token.find(eve.id), eve.id.size(), ann.id);
  // Everything up to and including the last dot is kept, which leaves the claims with an empty
  // signature.
  const std::string unsignedClaims = edited.substr(0, edited.rfind('.') + 1);
  for (const std::string& token : {edited, unsignedClaims, std::string("nonsense"), std::string()}) {
    eve.token = token;
    EXPECT_EQ(eve.Call(kSubmit, forged).status, 401) << token;
  }
  EXPECT_EQ(ann.Page(10).body["records"], json::array());
  EXPECT_EQ(ann.Account()["metadata"], json::object());
}

// Each route is called with the key that belongs to the other, and both must refuse it.
TEST(Login, EachKeyOpensOnlyItsOwnRoutes) {
  TestServer server;
  const ApiPlayer ann(server, "Ann");
  EXPECT_EQ(ann.Send("/v1/login/device", R"({"id":"device of Ann"})", ann.keys.httpKey).status, 403);
  EXPECT_EQ(ann.Send("/v1/rpc/user_utils.update_avatar_frame", "{}", ann.keys.serverKey).status, 403);
}

TEST(Login, TheSecretIsPrivateLastsAndIsWhatLetsServersShareADatabase) {
  TestServer server;
  ApiPlayer ann(server, "Ann");
  // The token was signed before the restart, so it is accepted only if the secret was kept on
  // disk.
  server.Stop();
  server.Start();
  EXPECT_EQ(ann.Submit(5).status, 200);
  const fs::path secretFile = server.Options().dataDir / "signing_secret";
  EXPECT_EQ(fs::status(secretFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // Starts a second server on the same data with another secret. Port 0 lets the system choose a
  // free one, and the reply is complete before the server goes away at the end of the call. Ann's
  // address keeps pointing there afterwards.
  const auto pageFromSecondServer = [&](const std::string& secret) {
    server::Options options = server.Options();
    options.port = 0;
    options.signingSecret = secret;
    const server::Server second(options);
    ann.url = "http://127.0.0.1:" + std::to_string(second.Port());
    return ann.Page(1);
  };
  std::string secret;
  std::ifstream(secretFile) >> secret;
  EXPECT_EQ(pageFromSecondServer(secret).body["owner_record"]["score"], 5);
  // A secret of 40 characters is long enough to start with, but Ann's token was not signed with
  // it. The short one below already stops the server from being built.
  EXPECT_EQ(pageFromSecondServer(std::string(40, 'x')).status, 401);
  EXPECT_THROW(pageFromSecondServer("short"), std::runtime_error);
}

TEST(Links, OnlyALinkedCustomIdOpensTheAccount) {
  TestServer server;
  const ApiPlayer ann(server, "Ann");
  ApiPlayer visitor(server, "Bob");
  EXPECT_EQ(ann.Post("/v1/account/link", {{"provider", "custom"}, {"id", "mine"}}).status, 200);
  EXPECT_EQ(ann.Post("/v1/account/link", {{"provider", "google"}, {"id", "outside"}}).status, 200);
  // Only the outside provider is listed; the custom id opens the account without showing up here.
  EXPECT_EQ(ann.Account()["links"], json{"google"});
  EXPECT_EQ(visitor.Post("/v1/account/link", {{"provider", "custom"}, {"id", "mine"}}).status, 409);
  // The id linked under google opens nothing by any of the three routes, not even google's own.
  for (const char* route : {"/v1/login/custom", "/v1/login/device", "/v1/login/google"}) {
    EXPECT_EQ(visitor.Post(route, {{"id", "outside"}}).status, 404) << route;
  }
  visitor.token = visitor.Post("/v1/login/custom", {{"id", "mine"}}).body["token"];
  EXPECT_EQ(visitor.Account()["user_id"], ann.id);
}

TEST(Account, UsernamesAreUniqueYetATakenOneNeverBlocksALogin) {
  TestServer server;
  const ApiPlayer ann(server, "Ann");
  ApiPlayer bob(server, "Bob");
  EXPECT_EQ(bob.Post("/v1/account", {{"username", "Ann"}, {"display_name", "x"}}).status, 409);
  // Another player's user id is refused as a username too. Ids serve as fallback names, as the
  // login below shows, so they must stay free for their owners.
  EXPECT_EQ(bob.Post("/v1/account", {{"username", ann.id}}).status, 409);
  // The refused request also carried a new display name, and none of it was applied.
  EXPECT_EQ(bob.Account()["display_name"], "Bob");

  bob.token = bob.Post("/v1/login/custom", {{"id", "new"}, {"username", "Ann"}, {"create", "True"}}).body["token"];
  EXPECT_EQ(bob.Account()["username"], bob.Account()["user_id"]);
}

TEST(Account, TextIsStoredAsGivenAndOnlyAvatarAndFrameAreShownToOthers) {
  TestServer server;
  const ApiPlayer ann(server, "Ann", "FR");
  // Quotes, SQL, a name like a bound parameter and a backslash must all come back unchanged.
  const std::string awkward = R"(Zoë'); DROP TABLE accounts; -- :id \ ")";
  ann.Post("/v1/account", {{"display_name", awkward}, {"timezone", "CET"}});
  ann.Call(kSetField, {{"field_update", "motto"}, {"new_value", awkward}});
  ann.Call(kSetField, {{"field_update", "frame_id"}, {"new_value", "2"}});
  ann.Call("user_utils.update_avatar_frame", {{"avatar_id", "0"}});
  EXPECT_TRUE(ann.Call(kSetField, {{"field_update", "tournaments_data"}, {"new_value", "{}"}}).body.contains("error"));
  // Ann needs a score to be on the board, where Bob will see her metadata without the motto.
  ann.Submit(1);

  json account = ann.Account();
  EXPECT_EQ(account["display_name"], awkward);
  EXPECT_EQ(account["location"], "FR");
  EXPECT_EQ(account["timezone"], "CET");
  EXPECT_EQ(account["metadata"], (json{{"avatar_id", "0"}, {"frame_id", "2"}, {"motto", awkward}}));
  EXPECT_EQ(ApiPlayer(server, "Bob").Page(1).body["accounts"][0]["metadata"],
            (json{{"avatar_id", "0"}, {"frame_id", "2"}}));
}

TEST(Api, ABadRequestGetsAReasonAndChangesNothing) {
  TestServer server;
  const ApiPlayer ann(server, "Ann");
  const json before = ann.Account();
  const std::string submit = std::string("/v1/rpc/") + kSubmit;
  const std::string page = "/v1/rpc/leaderboard_utils.get_leaderboard_ranking";
  // An unfinished object: each case that uses it adds its last fields and the closing brace.
  const std::string board = R"({"leaderboard_id":"leaderboard_all_time","default_score":"0",)";
  // Each case is a path, a body and the expected status. Among the bodies are a score of
  // 2147483648, one more than a signed 32-bit number can hold, arrays nested 8000 deep, and a byte
  // that is not valid UTF-8.
  const std::tuple<std::string, std::string, int> cases[] = {
      {submit, "{", 400},
      {submit, std::string(8000, '[') + std::string(8000, ']'), 400},
      {submit, board + R"("score":5})", 400},
      {submit, board + R"("score":"5x"})", 400},
      {submit, board + R"("score":"-1"})", 400},
      {submit, board + R"("score":"2147483648"})", 400},
      {submit, board + R"("score":"5","is_local_leaderboard":"maybe"})", 400},
      {submit, R"({"score":"5","leaderboard_id":"tournament_1_0"})", 404},
      {page, board + R"("limit":"0"})", 400},
      {page, board + R"("limit":"5","cursor":"a.1.1.' OR 1=1"})", 400},
      {std::string("/v1/rpc/") + kSetField, R"({"field_update":"avatar_id","new_value":"cat"})", 400},
      {"/v1/rpc/clientrpc.join_tournament", R"({"tournament_category":"4"})", 400},
      {"/v1/rpc/unknown", "{}", 404},
      {"/v1/account", R"({"display_name":"New","location":"France"})", 400},
      {"/v1/account", R"({"display_name":"a\u0000b"})", 400},
      {"/v1/account", "{\"display_name\":\"\xff\"}", 400},
      {"/v1/account", R"({"display_name":")" + std::string(200, 'n') + R"("})", 400},
      {"/v1/account", R"({"username":""})", 400},
      {"/v1/account/link", R"({"provider":"device","id":"x"})", 400},
  };
  for (const auto& [path, body, status] : cases) {
    auto reply = ann.Send(path, body, ann.keys.httpKey);
    EXPECT_EQ(reply.status, status) << body.substr(0, 120);
    EXPECT_TRUE(reply.body["error"].is_string());
  }
  EXPECT_EQ(ann.Account(), before);
  EXPECT_EQ(ann.Page(10).body["records"], json::array());
  // Mistakes in a request are the sender's, so they must leave nothing in the server's log.
  EXPECT_EQ(server.Log(), "");
}

TEST(Currency, AChangeMustBeIntactAndBelievable) {
  TestServer server;
  const ApiPlayer ann(server, "Ann");
  // Each case holds the amount before, the change, the text that is hashed and whether it is
  // accepted. Spending all 100 is fine, as it ends at 0. Sending 950 with a hash made for 150 does
  // not match, -101 from 100 would end at -1, and 999999 fails although its hash is right.
  const std::tuple<std::string, std::string, std::string, bool> cases[] = {
      {"100", "150", "100-coin-150-ads", true},    {"100", "-100", "100-coin--100-ads", true},
      {"100", "950", "100-coin-150-ads", false},   {"100", "-101", "100-coin--101-ads", false},
      {"0", "999999", "0-coin-999999-ads", false},
  };
  for (const auto& [before, change, hashed, accepted] : cases) {
    const json payload{{"currencyName", "coin"},
                       {"prevAmount", before},
                       {"amount", change},
                       {"source", "ads"},
                       {"hash", server::Sha256(hashed)}};
    EXPECT_EQ(ann.Call("clientrpc.validate_local_currency_transaction", payload).body["result"], accepted) << hashed;
  }
}

}  // namespace
