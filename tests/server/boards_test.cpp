/*
 * Drives a running test server through player clients and checks its leaderboards and timed
 * tournaments by the replies they get. Most checks flatten a reply's records into one string of
 * rank, name and score, so a single comparison covers order, ties and values together. The board
 * tests each start a server of their own, while the tournament tests share a fixture that sets the
 * server's clock, because joining, scoring and claiming are accepted or refused by time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <future>

#include "support/api_player.h"

namespace {

using namespace std::chrono;
using nlohmann::json;
using test::ApiPlayer;
using test::TestServer;

// "rank name score" for each row.
std::string Rows(const json& page) {
  std::vector<std::string> rows;
  for (const json& row : page.at("records")) {
    rows.push_back(
        fmt::format("{} {} {}", row["rank"].dump(), row["username"].get<std::string>(), row["score"].dump()));
  }
  return fmt::format("{}", fmt::join(rows, ", "));
}

TEST(Boards, TheBestScoreCountsAndTheEarlierOfEqualScoresLeads) {
  TestServer server;
  const ApiPlayer ann(server, "Ann"), bob(server, "Bob"), cat(server, "Cat"), idle(server, "Idle");
  EXPECT_EQ(ann.Submit(20).body["rank"], 1);
  EXPECT_EQ(bob.Submit(20).body["rank"], 2);
  EXPECT_EQ(cat.Submit(30).body["rank"], 1);
  // A lower score leaves the best one standing, so Cat keeps 30 and first place.
  EXPECT_EQ(cat.Submit(5).body["rank"], 1);
  // Repeating an equal score doesn't count as a later arrival: Ann stays ahead of Bob, where a
  // renewed time would put her third.
  EXPECT_EQ(ann.Submit(20).body["rank"], 2);
  EXPECT_EQ(bob.Submit(99, "leaderboard_ranking_Amateur").body["rank"], 1);

  json page = idle.Page(100).body;
  EXPECT_EQ(Rows(page), "1 Cat 30, 2 Ann 20, 3 Bob 20");
  EXPECT_EQ(page["owner_record"]["rank"], -1);
  EXPECT_EQ(page["owner_record"]["score"], 3);
  // The owner's record doesn't depend on the page: one row holds only Cat, yet Bob still learns
  // that he is third.
  EXPECT_EQ(bob.Page(1).body["owner_record"]["rank"], 3);
}

TEST(Boards, CursorsWalkBothWaysWithoutRepeatsWhileScoresArrive) {
  TestServer server;
  // B, C and D tie, so a page of two ends inside a run of equal scores, where a cursor holding the
  // score alone couldn't tell them apart.
  for (const auto& [name, score] : {std::pair{"A", 50}, {"B", 40}, {"C", 40}, {"D", 40}, {"E", 10}}) {
    ApiPlayer(server, name).Submit(score);
  }
  const ApiPlayer reader(server, "Z");
  json first = reader.Page(2).body;
  EXPECT_EQ(Rows(first), "1 A 50, 2 B 40");
  EXPECT_FALSE(first.contains("prev_cursor"));

  // The new leader shifts every rank by one. Paging by offset would now start the second page at B
  // again; the cursor goes on from C, with its new rank of 4.
  reader.Submit(60);
  json second = reader.Page(2, first["next_cursor"]).body;
  EXPECT_EQ(Rows(second), "4 C 40, 5 D 40");
  json last = reader.Page(2, second["next_cursor"]).body;
  EXPECT_EQ(Rows(last), "6 E 10");
  EXPECT_FALSE(last.contains("next_cursor"));

  json back = reader.Page(2, second["prev_cursor"]).body;
  EXPECT_EQ(Rows(back), "2 A 50, 3 B 40");
  // Only Z is left before A, so the page comes back short and without a further cursor.
  json top = reader.Page(2, back["prev_cursor"]).body;
  EXPECT_EQ(Rows(top), "1 Z 60");
  EXPECT_FALSE(top.contains("prev_cursor"));
  EXPECT_EQ(Rows(reader.Page(2, top["next_cursor"]).body), Rows(back));
}

TEST(Boards, TheLocalBoardFollowsTheAccountsCountry) {
  TestServer server;
  const ApiPlayer ann(server, "Ann", "FR"), bob(server, "Bob", "VN"), cat(server, "Cat");
  ann.Submit(10);
  bob.Submit(30);
  cat.Submit(20);
  EXPECT_EQ(Rows(ann.Page(10, "", true).body), "1 Ann 10");
  EXPECT_EQ(Rows(cat.Page(10, "", true).body), "1 Cat 20");

  // The score already submitted moves with the account, so Cat's 20 now leads Ann's 10 in FR.
  cat.Post("/v1/account", {{"location", "FR"}});
  json local = ann.Page(10, "", true).body;
  EXPECT_EQ(Rows(local), "1 Cat 20, 2 Ann 10");
  EXPECT_EQ(local["owner_record"]["rank"], 2);
}

TEST(Boards, AnAcknowledgedScoreSurvivesKillingTheServer) {
  TestServer server;
  const ApiPlayer ann(server, "Ann");
  // Stopped before the fork, since a child process gets only the thread that called fork and the
  // port must be free for it.
  server.Stop();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(60);  // Never outlives a failed test for long.
    server.Start();
    // The child must not return into the test runner, so it waits here until it is killed.
    for (;;) ::pause();
  }
  const auto deadline = steady_clock::now() + seconds(30);
  while (ann.Submit(42).status != 200 && steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);

  // SIGKILL leaves the child no chance to save on the way out, so the score read here must have
  // been stored by the time it was acknowledged.
  server.Start();
  EXPECT_EQ(Rows(ann.Page(10).body), "1 Ann 42");
}

class Tournaments : public testing::Test {
 protected:
  // Noon leaves twelve hours of a one-day race, so advancing by 12h lands exactly on its end.
  Tournaments() { m_server.SetTime(sys_days{2031y / March / 4} + 12h); }

  // Racing lasts one day.
  static json Race(const ApiPlayer& player, const std::string& action, json payload = json::object()) {
    payload["tournament_category"] = "2";
    return player.Call("clientrpc." + action, payload).body;
  }
  static json Join(const ApiPlayer& player) { return Race(player, "join_tournament"); }
  static json Claim(const ApiPlayer& player) { return Race(player, "claim_tournament_prize"); }
  static std::string Ranking(const ApiPlayer& player) { return Rows(Race(player, "get_tournament_info")); }
  static json Score(const ApiPlayer& player, const std::string& op, int score) {
    return Race(player, "update_tournament_score", {{"operator", op}, {"score", std::to_string(score)}});
  }

  TestServer m_server;
};

TEST_F(Tournaments, RunFromJoiningToASinglePrize) {
  const ApiPlayer ann(m_server, "Ann"), bob(m_server, "Bob");
  EXPECT_TRUE(Score(ann, "incr", 5).contains("error"));
  json joined = Join(ann);
  EXPECT_EQ(joined["tournament"]["start_time"], system_clock::to_time_t(sys_days{2031y / March / 4}));
  Join(bob);
  Score(ann, "incr", 5);
  // Joining again keeps the 5 already scored; the next 7 makes 12, and a "best" of 3 can't lower
  // it.
  Join(ann);
  Score(ann, "incr", 7);
  Score(ann, "best", 3);
  // A score above the ceiling is cut to 100000 rather than refused.
  Score(bob, "best", 2'000'000);
  EXPECT_EQ(Ranking(ann), "1 Bob 100000, 2 Ann 12");
  EXPECT_TRUE(Claim(ann).contains("error"));

  m_server.Advance(12h);
  EXPECT_TRUE(Score(ann, "incr", 5).contains("error"));
  // The ended race blocks a new one until its prize is claimed; after the claim, the same call
  // succeeds with a new id and a score of 0.
  EXPECT_TRUE(Join(ann).contains("error"));
  EXPECT_EQ(Ranking(ann), "1 Bob 100000, 2 Ann 12");
  EXPECT_EQ(Claim(ann), (json{{"rank", 2}, {"prize", 100}}));
  EXPECT_TRUE(Claim(ann).contains("error"));

  EXPECT_NE(Join(ann).at("tournament_id"), joined["tournament_id"]);
  EXPECT_EQ(Ranking(ann), "1 Ann 0");
}

TEST_F(Tournaments, IncrementsSentAtOnceAllCount) {
  const ApiPlayer ann(m_server, "Ann");
  Join(ann);
  std::vector<std::future<json>> calls;
  for (int i = 0; i < 12; ++i) calls.push_back(std::async([&] { return Score(ann, "incr", 1); }));
  // Destroying the future of a call that std::async runs on another thread waits for that call, so
  // the ranking is read after the increments; a lost update would show as less than 12.
  calls.clear();
  EXPECT_EQ(Ranking(ann), "1 Ann 12");
}

}  // namespace
