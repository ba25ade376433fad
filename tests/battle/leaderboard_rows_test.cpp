/*
 * Checks the pure functions behind a leaderboard row and page, without a phone or a server: how a
 * rank and a name are written, and where the player's own row lands when the device knows a newer
 * score than the server.
 */
#include <gtest/gtest.h>

#include "battle/leaderboards/leaderboard_pages.h"
#include "battle/leaderboards/ui_pop_up_leaderboard_user.h"

namespace sonarra {
namespace {

TEST(LeaderboardRow, RanksPastThePageAreRoundedDown) {
  // The steps lie just past 100, 500 and 1000: 100 stays exact and 101 becomes "100+". A rank of
  // -1 is shown as unknown, while 0 is written as it is.
  const std::pair<int, const char*> cases[] = {{-1, "???"},   {0, "0"},       {1, "1"},
                                               {100, "100"},  {101, "100+"},  {500, "100+"},
                                               {501, "500+"}, {1000, "500+"}, {1001, "1000+"}};
  for (const auto& [rank, text] : cases) EXPECT_EQ(UIPopUpLeaderboardUser::ShowRank(rank), text);
}

TEST(LeaderboardRow, ANameIsNeverCutInsideACharacter) {
  // The limit is 12 units, in which é counts as one and the fox as two. Ten letters and a fox fill
  // it exactly; after eleven letters the fox would need a thirteenth, so it is dropped whole.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Me"},
      {"TwelveLetter", "TwelveLetter"},
      {"TwelveLetters", "TwelveLetter"},
      {"ééééééééééééé", "éééééééééééé"},
      {"TenLetters🦊!", "TenLetters🦊"},
      {"ElevenLettr🦊", "ElevenLettr"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(UIPopUpLeaderboardUser::ShortenName(name), shown);
}

// Scores fall from 1000 in steps of 10.
LeaderboardData FullPage(int ownRank) {
  LeaderboardData page;
  // With a rank outside the page no row is the player's own, and only currentUser carries it.
  page.currentUser = {.userID = "me", .rank = ownRank};
  for (int rank = 1; rank <= BoardSet::kRows; ++rank) {
    page.players.push_back(
        {.userID = rank == ownRank ? "me" : std::to_string(rank), .score = 1010 - 10 * rank, .rank = rank});
  }
  return page;
}

TEST(LeaderboardPage, TheOwnRowMovesWithTheScoreThatTheDeviceKnows) {
  const struct {
    int serverRank;
    int score;
    int rank;
    bool isListed;
  } cases[] = {
      {40, 985, 3, true},    {40, 990, 3, true},    {150, 25, 99, true},
      {150, 10, 150, false}, {-1, 5000, -1, false}, {0, 5000, 0, false},
  };
  // 985 lies between the 990 of rank 2 and the 980 of rank 3, so it takes rank 3. An equal score
  // goes behind the row already there, so 990 gives rank 3 too, and 10 does not push out the last
  // row. Ranks -1 and 0 stay unlisted whatever the score.
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << each.serverRank << ", score " << each.score);
    LeaderboardData page = FullPage(each.serverRank);
    PlaceOwnRow(page, each.score);
    EXPECT_EQ(page.currentUser.rank, each.rank);
    EXPECT_EQ(page.currentUser.score, each.score);
    // The page keeps its length and its numbering: a row that comes in from outside pushes the
    // last one off.
    ASSERT_EQ(page.players.size(), BoardSet::kRows);
    EXPECT_EQ(page.players.back().rank, BoardSet::kRows);
    ASSERT_EQ(FindOwnRow(page) != nullptr, each.isListed);
    if (!each.isListed) continue;
    EXPECT_EQ(FindOwnRow(page), &page.players[each.rank - 1]);
    EXPECT_EQ(FindOwnRow(page)->score, each.score);
  }
}

}  // namespace
}  // namespace sonarra
