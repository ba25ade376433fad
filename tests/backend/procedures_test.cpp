/*
 * Runs the score, leaderboard, currency and tournament calls of NakamaManager against the test
 * server, with canned replies where a test needs a malformed or refused answer. Other players are
 * added through ApiPlayer, which talks to the server without the phone. Tests log in first, since
 * the manager sends none of these calls until the account has arrived. Scores and Tournaments name
 * the same fixture.
 */
#include <fmt/format.h>

#include "backend/backend_test.h"
#include "backend/helpers.h"
#include "support/api_player.h"

namespace sonarra {
namespace {

using Scores = BackendTest;
using Tournaments = BackendTest;
using enum TournamentState;
using enum TournamentType;

constexpr const char* kAllTime = Constants::LeaderboardAllTimeID;
constexpr const char* kAmateur = "leaderboard_ranking_Amateur";

// Puts a row into one text, so a failed check shows all its fields: "1 Bob/Bob VN 30 4,2" is rank
// 1, both names, the country, the score 30, avatar 4 and frame 2.
std::string Describe(const UserLeaderboardData& row) {
  return fmt::format("{} {}/{} {} {} {},{}", row.rank, row.username, row.displayName, row.countryCode, row.score,
                     row.avatarID, row.frameID);
}

TEST_F(Scores, SeveralPlayersShareTheBoards) {
  test::ApiPlayer(server, "Ann", "GB").Submit(10);
  const test::ApiPlayer bob(server, "Bob", "VN");
  bob.Submit(30);
  bob.Call(Constants::RPC_UpdateUserAvatarAndFrame, {{"avatar_id", "4"}, {"frame_id", "2"}});
  LogIn();
  const backend::User me = *Backend().User();

  // With Bob at 30 and Ann at 10, a score of 20 comes second.
  EXPECT_EQ(Await(Backend().SubmitLeaderboardScore(20, kAllTime)), (SubmittedScore{20, 2}));
  // The lower score doesn't replace the 20, which the page below still shows.
  EXPECT_EQ(Await(Backend().SubmitLeaderboardScore(5, kAllTime, true)), (SubmittedScore{5, 1}));
  // Numbers and flags travel as texts, "5" and "True", and the user's own id and name go along.
  // The doubled braces are fmt's way to write single ones.
  EXPECT_EQ(LastPayload("submit_score"),
            fmt::format(R"({{"score":"5","leaderboard_id":"leaderboard_all_time","user_id":"{}","username":"{}",)"
                        R"("country_code":"GB","is_local_leaderboard":"True"}})",
                        me.id, me.username));

  // Two rows per page: Bob and the player fill the first, and its cursor leads to Ann on the
  // second.
  const LeaderboardData first = Await(Backend().GetLeaderboardData(kAllTime, 2)).value();
  ASSERT_EQ(first.players.size(), 2u);
  EXPECT_EQ(Describe(first.players[0]), "1 Bob/Bob VN 30 4,2");
  EXPECT_EQ(Describe(first.currentUser), fmt::format("2 {0}/{0} GB 20 0,0", me.username));
  const LeaderboardData second = Await(Backend().GetLeaderboardData(kAllTime, 2, first.nextCursor)).value();
  // Ann never chose an avatar or frame. In a page row that reads as -1, but for the current user
  // above it reads as 0.
  EXPECT_EQ(Describe(second.players.at(0)), "3 Ann/Ann GB 10 -1,-1");
  // The last argument narrows the page to the player's country. Bob from VN drops out, and Ann
  // moves up from third to second.
  EXPECT_EQ(Await(Backend().GetLeaderboardData(kAllTime, 9, "", 0, true)).value().players.at(1).username, "Ann");

  // A rank of -1 stands for a player with no score on the board yet.
  EXPECT_EQ(Await(Backend().GetLeaderboardBattleOnlineData(kAmateur, 9)).value().currentUser.rank, -1);
  EXPECT_EQ(Await(Backend().SubmitBattleOnlineScore(120, kAmateur)), (SubmittedScore{120, 1}));
  EXPECT_EQ(Await(Backend().GetLeaderboardBattleOnlineData(kAmateur, 9)).value().players.at(0).userID, me.id);
  EXPECT_THAT(Await(Backend().GetLeaderboardMetadata(kAmateur)).value(), testing::HasSubstr("\"unit\":\"points\""));
  EXPECT_FALSE(Await(Backend().GetLeaderboardMetadata("unknown")));
}

TEST_F(Scores, AForgedUserIdIsRefused) {
  const test::ApiPlayer victim(server, "Ann");
  LogIn();
  // Goes to the client directly because the manager's own methods fill in the id of the logged-in
  // user.
  const backend::ProcedureCall forged{
      server.Options().keys.httpKey, Constants::RPC_LeaderboardSubmitScore,
      fmt::format(R"({{"score":"9","leaderboard_id":"{}","user_id":"{}"}})", kAllTime, victim.id)};
  EXPECT_THAT([&] { Await(Backend().Client()->Rpc(*Backend().Session(), forged, {})); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("403")));
  // The refusal must also leave nothing behind on the board.
  EXPECT_TRUE(victim.Page(9).body["records"].empty());
}

TEST_F(Scores, AnExpiredTokenIsRenewedOnceAndTheCallRepeated) {
  LogIn();
  // Long enough for the auth token to run out, but not the refresh token.
  SkipDays(8);
  // Started together with the submission below. Both meet the expired token, yet they share a
  // single refresh.
  Backend().UpdateAvatarAndFrame(1, 1, Note("success"), Note("failure"));
  EXPECT_EQ(Await(Backend().SubmitBattleOnlineScore(7, kAmateur)), (SubmittedScore{7, 1}));
  Settle();
  EXPECT_EQ(notes, "success");
  EXPECT_EQ(Requests("login/refresh"), 1);

  // Now the refresh token has run out as well, so a device login has to follow.
  SkipDays(70);
  EXPECT_EQ(Await(Backend().SubmitBattleOnlineScore(8, kAmateur)), (SubmittedScore{8, 1}));
  EXPECT_EQ(Requests("login/device"), 1);

  Answer("get_leaderboard_ranking", "{}", 401);
  EXPECT_FALSE(Await(Backend().GetLeaderboardData(kAllTime, 9)));
  // The call and one repeat. After a second 401 it gives up with an empty result.
  EXPECT_EQ(Requests("get_leaderboard_ranking"), 2);
}

TEST_F(Scores, NothingIsSentBeforeTheAccountHasArrived) {
  // This first Backend() call starts the login, but the three calls end before it is through. Each
  // logs a line and gives an empty result.
  EXPECT_EQ(Await(Backend().SubmitLeaderboardScore(1, kAllTime)), SubmittedScore{});
  EXPECT_FALSE(Await(Backend().GetLeaderboardData(kAllTime, 9)));
  EXPECT_FALSE(Await(Backend().JoinTournament(Weekly)));
  EXPECT_EQ(Logged("[Nakama] NakamaManager is not available!"), 3);
  EXPECT_EQ(Requests("/rpc/"), 0);
}

TEST_F(Scores, ACancelledFetchEndsWithoutWaitingForTheServer) {
  LogIn();
  phone.Http().On("/rpc/", test::FakeHttp::Answer{test::FakeHttp::Answer::Kind::Stall});
  const engine::CancellationSource cancel;
  const auto fetch = Backend().StartTask(Backend().GetLeaderboardData(kAllTime, 9, "", 0, false, cancel));
  Settle();
  // Shows that the call was really waiting, so its end below is due to the cancellation.
  EXPECT_TRUE(fetch.IsRunning());
  cancel.Cancel();
  // One frame has to be enough. The stalled server would hold the call much longer.
  phone.Step();
  EXPECT_FALSE(fetch.IsRunning());
  EXPECT_EQ(Logged("[Nakama] RPC leaderboard_utils.get_leaderboard_ranking Error: "), 1);
}

TEST_F(Scores, RowsAreBuiltFromRecordsAndAccountsAndOneBadRowFailsThePage) {
  LogIn();
  // Passing another ownerKey renames the last member, which leaves the reply without an
  // owner_account.
  const auto fetch = [&](const std::string& records, const std::string& ownerKey = "owner_account") {
    Answer("/rpc/", R"({"records":[)" + records + R"(],"accounts":[
      {"user_id":"a","username":"old","display_name":"Old","location":"FR","metadata":{"avatar_id":1,"frame_id":"2"}},
      {"user_id":"a","username":"new","display_name":"New","location":"DE",
       "metadata":"{\"avatar_id\":\"5\",\"frame_id\":\"\"}"}],
      "owner_record":{"owner_id":"me","score":"","rank":"7"},")" +
                        ownerKey + R"(":{"username":"me","display_name":"Me","location":"","metadata":{}}})");
    return Await(Backend().GetLeaderboardData(kAllTime, 9));
  };
  const LeaderboardData page = fetch(R"({"owner_id":"a","username":"x","score":"9","rank":1},
                                        {"owner_id":"b","username":"lone","score":"","rank":"2"})")
                                   .value();
  // Account "a" is listed twice. The later names, country and avatar 5 win, while its empty
  // frame_id leaves the earlier 2 in place. Metadata may be an object or a text holding JSON.
  EXPECT_EQ(Describe(page.players.at(0)), "1 new/New DE 9 5,2");
  // With no account for "b", the name comes from the record, and the empty score counts as 0.
  EXPECT_EQ(Describe(page.players.at(1)), "2 lone/  0 -1,-1");
  EXPECT_EQ(Describe(page.currentUser), "7 me/Me  0 0,0");
  EXPECT_NEAR(page.fetchedTime, test::PhoneSetup().unixTime, 5);

  // A reply without the owner's account gives no page, but isn't logged as an error.
  EXPECT_FALSE(fetch("", "other"));
  EXPECT_EQ(Logged(" Error: "), 0);
  // Unlike an empty score, an empty rank can't be read, so the whole page fails and an error is
  // logged. The bare 3 below fails the same way.
  EXPECT_FALSE(fetch(R"({"owner_id":"a","username":"x","score":"9","rank":""})"));
  EXPECT_FALSE(fetch("3"));
  EXPECT_EQ(Logged(" Error: "), 2);
}

TEST_F(Scores, ASubmissionWithoutAClearRankFails) {
  LogIn();
  // An error wins even over a valid rank. The others lack a rank, have one that isn't a number, or
  // aren't an object at all.
  for (const char* body : {R"({"error":"no","rank":1})", "{}", R"({"rank":"first"})", "[]", ""}) {
    Answer("/rpc/", body);
    EXPECT_EQ(Await(Backend().SubmitLeaderboardScore(1, kAllTime)), SubmittedScore{}) << body;
  }
  EXPECT_EQ(Logged("[Nakama] clientrpc.leaderboard_submit_score_rpc RPC Error: "), 5);
}

TEST_F(Scores, TheServerConfirmsABelievableCurrencyChange) {
  LogIn();
  // Taking 50 from 100 leaves 50. Taking 150 would leave less than nothing, so the server says no.
  EXPECT_TRUE(Await(Backend().ValidateVirtualCurrencyTransaction("coin", 100, -50, "shop")));
  EXPECT_FALSE(Await(Backend().ValidateVirtualCurrencyTransaction("coin", 100, -150, "shop")));
}

TEST_F(Tournaments, RunFromJoiningToThePrize) {
  LogIn();
  // Sent before joining, so it must not reach the server.
  Backend().UpdateTournamentScore(1, Operator::Increase, Racing);
  EXPECT_EQ(Requests("update_tournament_score"), 0);
  const TournamentData joined = Await(Backend().JoinTournament(Racing)).value().second;
  EXPECT_EQ(joined.limitedScore, 100'000);
  // The tournament runs for 12 hours, and a few seconds at most have passed.
  EXPECT_THAT(joined.TimeLeft(), testing::StartsWith("11:59:5"));
  // The state is worked out from the account held on the phone, which has to be fetched again to
  // include the new tournament.
  Backend().UpdateAccount();
  Settle();
  EXPECT_EQ(Backend().DefineTournamentState(Racing), (TournamentStatus{Active, false, 1}));

  // Best 5 sets 5, Increase 4 makes it 9, and Best 6 changes nothing because 9 is higher. Settling
  // after each keeps them in this order.
  for (const auto& [score, op] : {std::pair{5, Operator::Best}, {4, Operator::Increase}, {6, Operator::Best}}) {
    Backend().UpdateTournamentScore(score, op, Racing);
    Settle();
  }
  const auto [page, tournament] = Await(Backend().GetTournamentRanking(Racing)).value();
  EXPECT_EQ(page.players.at(0).score, 9);
  EXPECT_EQ(page.currentUser.countryCode, "GB");
  EXPECT_EQ(tournament.title, "Racing");
  // The prize can't be claimed while the tournament is running.
  EXPECT_FALSE(Await(Backend().ClaimTournamentPrize(Racing)));

  SkipDays(1);
  // The time left stops at zero and doesn't turn negative.
  EXPECT_EQ(joined.TimeLeft(), "00:00:00");
  Backend().UpdateTournamentScore(1, Operator::Increase, Racing);
  // Still the three from the loop: an update after the end isn't sent.
  EXPECT_EQ(Requests("update_tournament_score"), 3);
  EXPECT_FALSE(Await(Backend().JoinTournament(Racing)));
  EXPECT_TRUE(Await(Backend().ClaimTournamentPrize(Racing)));
  Settle();
  // Unlike after joining, no UpdateAccount call is needed for the claimed state to show.
  EXPECT_EQ(Backend().DefineTournamentState(Racing), (TournamentStatus{Inactive, true, 1}));

  // A lost connection is thrown to the caller, while a refusal like those above comes back as an
  // empty result.
  server.Stop();
  EXPECT_THROW(Await(Backend().JoinTournament(Racing)), std::runtime_error);
  EXPECT_THROW(Await(Backend().GetTournamentRanking(Racing)), std::runtime_error);
}

TEST_F(Tournaments, TheLatestSoundEntryDecidesAndMalformedOnesAreSkipped) {
  LogIn();
  const auto fetchWith = [&](const std::string& entries) {
    Answer("v1/account", fmt::format(R"({{"user_id":"{}","username":"u","display_name":"d","location":"GB",
                                         "metadata":{{"tournaments_data":{}}}}})",
                                     Backend().User()->id, entries));
    Backend().UpdateAccount(Note("success "), Note("failure "));
    Settle();
  };
  // For category 1, "rank" would be the latest but its rank can't be read, so "best" decides, with
  // its category and flag given as texts. "tie" starts at the same time and doesn't replace it.
  // The start in "future" is the largest 64-bit number, so adding the duration to it would
  // overflow.
  fetchWith(R"({"old":   {"category":1,"start_time":100,"duration":5,"is_claimed":true,"rank":1},
                "text":  "oops",
                "start": {"category":1,"start_time":"soon","duration":5},
                "rank":  {"category":1,"start_time":300,"duration":5,"is_claimed":false,"rank":"x"},
                "best":  {"category":"1","start_time":200,"duration":5,"is_claimed":"FALSE","rank":3},
                "tie":   {"category":1,"start_time":200,"duration":5,"is_claimed":true,"rank":4},
                "future":{"category":3,"start_time":9223372036854775807,"duration":5,"is_claimed":true}})");
  // Data that isn't an object neither fails the fetch nor wipes the tournaments read before.
  fetchWith("[1]");
  EXPECT_EQ(notes, "success success ");
  EXPECT_EQ(Backend().DefineTournamentState(KingsCup), (TournamentStatus{Inactive, false, 3}));
  EXPECT_EQ(Backend().DefineTournamentState(Racing), TournamentStatus{});
  // An active tournament is reported as unclaimed even though its entry says true, and a missing
  // rank gives -1.
  EXPECT_EQ(Backend().DefineTournamentState(Weekly), (TournamentStatus{Active, false, -1}));
}

TEST_F(Tournaments, TimeLeftDropsWholeDays) {
  const std::int64_t now = Helpers::GetCurrentUnixTimestamp(engine::DateTime::Now());
  // 90,061 seconds are one day, one hour, one minute and one second, and the day is left out.
  EXPECT_EQ((TournamentData{.startTime = now, .duration = 90'061}).TimeLeft(), "01:01:01");
}

}  // namespace
}  // namespace sonarra
