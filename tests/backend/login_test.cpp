/*
 * Checks how NakamaManager gets, restores and renews a session, how account changes reach the
 * server, and how the player's country is found. Most tests log in, change the clock, the stored
 * tokens, the device or a canned reply, and then look at requests, log lines and the resulting
 * account. Login, Account and Geo are one fixture under three names, so they group the tests but
 * don't change their setup.
 */
#include "backend/backend_test.h"
#include "backend/geo_plugin.h"
#include "backend/helpers.h"
#include "services/backend/http_backend_client.h"
#include "support/fake_device.h"

namespace sonarra {
namespace {

using engine::Prefs;
using Kind = test::FakeHttp::Answer::Kind;
using Login = BackendTest;
using Account = BackendTest;
using Geo = BackendTest;

TEST_F(Login, StartsWithTheAppAndOutlivesTheSplashScene) {
  // A whole game instead of the fixture's blank phone, because the login has to come from the
  // app's own start.
  test::Phone game({.serverUrl = server.Url()});
  EXPECT_EQ(game.Http().CountRequests("login/device"), 1);
  game.WaitUntil([] { return NakamaManager::Instance().IsReady(); });
  // Hanging under the persistent root is what lets the manager outlive a change of scene.
  EXPECT_EQ(&NakamaManager::Instance().Parent(), &engine::Scenes::PersistentRoot());
  EXPECT_FALSE(NakamaManager::Instance().SetupSDK());
}

TEST_F(Login, AFirstLoginMakesAGuestFromTheDeviceId) {
  // The dashes are dropped before hashing, and the name uses the first ten hex digits of the hash.
  phone.Device().identifier = "a-b-c";
  LogIn();
  ASSERT_TRUE(Backend().IsReady());
  EXPECT_EQ(Backend().Session()->username, "Guest_900150983c");  // The MD5 of "abc".
  EXPECT_EQ(Prefs::GetString(Constants::DisplayName), "Guest_900150983c");
  EXPECT_EQ(Prefs::GetString(Constants::UserID), Backend().Session()->userId);
  EXPECT_EQ(Backend().User()->location, "GB");
}

TEST_F(Login, LaterStartsRestoreThenRefreshThenLogInAgain) {
  phone.Device().identifier = "n/a";
  LogIn();
  const std::string id = Backend().User()->id;
  // "n/a" isn't accepted as a device id. The id used instead has 36 characters, the length of a
  // UUID with dashes.
  EXPECT_EQ(Backend().GetDeviceId().size(), 36u);

  struct Start {
    int daysLater;
    int refreshes;
    int logins;
  };
  // The days add up. After 5 days the stored session still works without a request. One day later
  // it is refreshed. After 70 more the refresh is tried and refused, so a device login follows.
  for (const auto [daysLater, refreshes, logins] : {Start{5, 0, 0}, {1, 1, 0}, {70, 1, 1}}) {
    SCOPED_TRACE(daysLater);
    // Has to be a copy, as the restart replaces the session it is compared with.
    const backend::Session before = *Backend().Session();
    SkipDays(daysLater);
    phone.SkipAhead(60);
    // Clears the list before the backend starts, so the counts cover this start alone.
    phone.Restart().Http().requests.clear();
    Backend();
    Settle();
    ASSERT_TRUE(Backend().IsReady());
    EXPECT_EQ(Backend().User()->id, id);
    EXPECT_EQ(Requests("login/refresh"), refreshes);
    EXPECT_EQ(Requests("login/device"), logins);
    // A refresh replaces the auth token but keeps the refresh token, which changes only with a new
    // login.
    EXPECT_EQ(Prefs::GetString(Constants::AuthTokenKey) != before.authToken, refreshes > 0);
    EXPECT_EQ(Prefs::GetString(Constants::RefreshTokenKey) != before.refreshToken, logins > 0);
    // Neither the tokens, the device id nor the server's keys may turn up in the phone's or the
    // server's log.
    for (const std::string& secret : {before.authToken, before.refreshToken, Backend().GetDeviceId(),
                                      server.Options().keys.serverKey, server.Options().keys.httpKey}) {
      EXPECT_EQ(Logged(secret), 0);
      EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr(secret)));
    }
  }
  // Comes from the 70-day start alone. The prefix is there twice because the error's own text
  // already begins with it.
  EXPECT_EQ(Logged("[Nakama] Session refresh error: [Nakama] Session refresh error"), 1);
}

TEST_F(Login, ADamagedTokenFallsBackToTheDevice) {
  Prefs::SetString(Constants::AuthTokenKey, "damaged-token");
  LogIn();
  EXPECT_TRUE(Backend().IsReady());
  // The fallback may be logged, but not the token itself.
  EXPECT_EQ(Logged("damaged-token"), 0);
}

TEST_F(Login, ARefusedFetchLogsInAgainOnlyOnce) {
  LogIn();
  // Refuses the fetch even after a new login, so a manager that kept retrying would never stop.
  Answer("v1/account", "{}", 401);
  Backend().UpdateAccount(Note("success"), Note("failure"));
  Settle();
  EXPECT_EQ(notes, "failure");
  EXPECT_EQ(Requests("login/device"), 1);
  // One for the first fetch and one for the repeat after the login.
  EXPECT_EQ(Logged("[Nakama] HTTP Status Code: 401"), 2);
}

TEST_F(Login, AServerThatLostItsDataGetsANewAccountWithItsCountry) {
  LogIn();
  const std::string oldId = Backend().User()->id;
  // Knows no accounts, so the session saved from the first server is worthless there.
  const test::TestServer other;
  phone.Restart().Http().PassThrough(other.Url());
  ConnectionConfigurations::ServerOverride = other.Url();
  LogIn();
  ASSERT_TRUE(Backend().IsReady());
  EXPECT_NE(Backend().User()->id, oldId);
  // The country has to be sent again, as the new account starts without the old one's data.
  EXPECT_EQ(Backend().User()->location, "GB");
}

TEST_F(Login, ABrokenServerCostsOneLogLine) {
  // Covers connections that fail or hang, an error page, broken JSON, a token with a line break in
  // it, and a megabyte of blanks.
  const test::FakeHttp::Answer answers[] = {
      {Kind::Refuse},
      {Kind::NeverConnect},
      {Kind::Stall},
      {.status = 502, .body = "<html>"},
      {.body = "\xff{["},
      {.body = R"({"token":"auth.id.1.41.x\r\nEvil: 1","refresh_token":"r"})"},
      {.body = std::string(1 << 20, ' ')},
  };
  int failures = 0;
  for (const auto& answer : answers) {
    phone.Restart().Http().On("login", answer);
    Backend();
    // Long enough for the answers that never connect or stall to end by timeout.
    phone.Wait(11);
    EXPECT_FALSE(Backend().IsInitialized());
    // The log carries on over the restarts, so the count goes up by exactly one for each answer.
    EXPECT_EQ(Logged("[Nakama] Error authenticating device: "), ++failures);
  }
  // One request per start: a failed login isn't retried.
  EXPECT_EQ(Requests("/v1/"), failures);
}

TEST_F(Login, PlainHttpIsForLoopbackOnly) {
  // HTTPS may go to any host. Plain HTTP is accepted for localhost, the 127.x.x.x range and the
  // IPv6 loopback.
  for (const char* uri : {"https://example.org", "http://localhost:1/", "http://127.0.0.2", "http://[::1]:80/a/"}) {
    EXPECT_NO_THROW(backend::HttpBackendClient(uri, "key")) << uri;
  }
  for (const char* uri : {"http://127.0.0.1.example.org/", "http://localhost:1@example.org/", "ftp://localhost/",
                          "http://example.org#@localhost/", "localhost", ""}) {
    EXPECT_THROW(backend::HttpBackendClient(uri, "key"), std::invalid_argument) << uri;
  }

  // An address on the local network isn't loopback. It is set before the first Backend() call, as
  // that is when the backend starts.
  ConnectionConfigurations::ServerOverride = "http://192.168.1.5:7460";
  Backend().UpdateAccount(Note("success"), Note("failure"));
  // With the backend off, calls still end: the callback reports failure and the score comes back
  // as the default value.
  EXPECT_EQ(Await(Backend().SubmitBattleOnlineScore(1, "board")), SubmittedScore{});
  EXPECT_EQ(notes, "failure");
  EXPECT_EQ(Logged("[Nakama] The backend stays off"), 1);
  EXPECT_EQ(Requests("/v1/"), 0);
}

TEST_F(Login, ALinkedCustomIdTakesOverFromTheDevice) {
  LogIn();
  const std::string id = Backend().User()->id;
  Backend().LinkApple("a");
  Backend().LinkFacebook("f");
  Backend().LinkGoogle("g");
  Settle();
  Backend().LinkCustom("custom-1");
  Settle();
  EXPECT_THAT(Backend().Account()->links, testing::ElementsAre("apple", "facebook", "google"));

  phone.Restart();
  LogIn();
  // Once a custom id is linked, a start no longer logs in by itself but waits for
  // AuthenticateCustom.
  EXPECT_FALSE(Backend().IsInitialized());
  // With the stored token gone, the session has to come from the custom id.
  Prefs::DeleteKey(Constants::AuthTokenKey);
  Backend().AuthenticateCustom("");
  EXPECT_EQ(Logged("[Nakama] Error Authenticating custom: Token is null or empty"), 1);
  Backend().AuthenticateCustom("custom-1");
  Settle();
  ASSERT_TRUE(Backend().IsReady());
  EXPECT_EQ(Backend().User()->id, id);
}

TEST_F(Account, TheCountryComesFromTheNetworkThenTheLanguage) {
  using enum engine::SystemLanguage;
  LogIn();
  // The order matters, as each row starts from the country the one before left. The first three
  // move it to VN, US and JR. The last two end at JR again, once from "jr" in small letters, and
  // send nothing.
  const std::tuple<std::optional<std::string>, engine::SystemLanguage, const char*> cases[] = {
      {"vn", Greek, "VN"}, {"", Hindi, "US"}, {"", Greek, "JR"}, {std::nullopt, French, "JR"}, {"jr", French, "JR"}};
  for (const auto& [network, language, country] : cases) {
    phone.Device().networkCountry = network;
    phone.Device().language = language;
    Backend().UpdateLocation();
    Settle();
    EXPECT_EQ(Backend().User()->location, country);
  }
  EXPECT_EQ(Requests("v1/account"), 6);  // Three changes, each with its fetch.
}

TEST_F(Account, ProfileChangesReachTheServer) {
  LogIn();
  const std::string id = Backend().User()->id;
  Backend().UpdateUserDisplayName("Zoë", Note("name "), Note("failure"));
  Settle();
  EXPECT_EQ(Prefs::GetString(Constants::DisplayName), "Zoë");
  // This preference holds the user's id, not a name.
  EXPECT_EQ(Prefs::GetString(Constants::Username), id);

  // A frame of -1 means no change, so the metadata below has an avatar_id but no frame_id.
  Backend().UpdateAvatarAndFrame(3, -1, Note("avatar "), Note("failure"));
  Settle();
  Backend().UpdateMetaDataField("motto", "say \"hi\"", Note("field "), Note("failure"));
  Settle();
  using testing::Pair;
  EXPECT_THAT(Backend().GetUserMetadata(), testing::ElementsAre(Pair("avatar_id", "3"), Pair("motto", "say \"hi\"")));

  Backend().UpdateUsername("zoe", Note("username"), Note("failure"));
  Settle();
  // The phone's copy of the account is fetched anew before the name is read from it.
  Backend().UpdateAccount();
  Settle();
  // The stored name gets an underscore and 32 hex digits after it, so code can't expect to read
  // back the name it asked for.
  EXPECT_THAT(Backend().User()->username, testing::MatchesRegex("zoe_[0-9a-f]{32}"));
  EXPECT_EQ(notes, "name avatar field username");
}

TEST_F(Account, AnErrorInTheReplyIsAFailure) {
  // Before the login neither callback is called, which is why "too early" is missing from the
  // notes.
  Backend().UpdateAvatarAndFrame(1, 1, Note("too early"), Note("too early"));
  LogIn();
  // The status is 200, so the error member alone has to make this a failure.
  Answer("update_avatar_frame", R"({"error":"no"})");
  Backend().UpdateAvatarAndFrame(1, 1, Note("success"), Note("failure "));
  Backend().UpdateMetaDataField("tournaments_data", "{}", Note("success"), Note("failure "));
  Settle();
  EXPECT_EQ(notes, "failure failure ");
  EXPECT_EQ(Logged("[Nakama] RPC_UpdateUserAvatarAndFrame error: no"), 1);
}

TEST_F(Geo, GivesTheServicesCountryOrElseTheDefault) {
  // The code is passed on as it came, in small letters. Valid JSON without the field gives an
  // empty text, and "US" is kept for replies that can't be parsed.
  for (const auto& [body, country] : {std::pair{R"({"geoplugin_countryCode":"vn"})", "vn"}, {"{}", ""}, {"<", "US"}}) {
    Answer("/json.gp", body);
    EXPECT_EQ(Await(GeoPlugin::GetCountryCode()), country) << body;
  }
  EXPECT_EQ(Logged("[GeoPlugin] Can't parse json data: <"), 1);
}

TEST_F(Geo, TheGamesServerTellsTheCountryItsSettingsGiveForTheCaller) {
  // A server with no entry for the caller counts as an answer, so the result is empty and not the
  // default "US", which comes when the server can't be reached.
  EXPECT_EQ(Await(GeoPlugin::GetCountryCode()), "");
  server.GiveCountry("127.0.0.1", "VN");
  EXPECT_EQ(Await(GeoPlugin::GetCountryCode()), "VN");
  EXPECT_EQ(Logged("[GeoPlugin] "), 0);
  server.Stop();
  EXPECT_EQ(Await(GeoPlugin::GetCountryCode()), "US");
  EXPECT_EQ(Logged("[GeoPlugin] Can't get Country Code due to network error: "), 1);
}

TEST_F(Account, UnixTimeRoundsHalvesToEven) {
  const auto epoch = engine::DateTime::FromUnixSeconds(0);
  // Half a second goes down to 0 and one and a half up to 2. Rounding halves up would give 1 for
  // the first, and cutting off would give 1 for the second.
  EXPECT_EQ(Helpers::DateTimeToUnixTimestamp(epoch.AddSeconds(0.5)), 0);
  EXPECT_EQ(Helpers::DateTimeToUnixTimestamp(epoch.AddSeconds(1.5)), 2);
}

}  // namespace
}  // namespace sonarra
