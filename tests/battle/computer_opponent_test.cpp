/*
 * Tests the computer opponent that steps in when no rival joins. Whether the player is to win
 * depends on the stored record, so StartAlone writes a record that settles the outcome before the
 * search begins. The tests then follow the bot's score through the stored battle stats while the
 * player scores, and check the ending and the payment.
 */
#include <gmock/gmock.h>

#include "battle/stage/battle_manager.h"
#include "core/profile/profile_manager.h"
#include "support/battle.h"

namespace sonarra {
namespace {

struct Record {
  int botBattles;
  int botWins;
  int battles;
  int humanWins;
};

struct ComputerOpponent : testing::Test, test::Arena {
  static void SetRecord(const Record& record) {
    UserDataModel& user = ProfileManager::Instance().UserData;
    user.TotalBotMatch = record.botBattles;
    user.CountWinBot = record.botWins;
    user.TotalMatch = record.battles;
    user.CountOnlineWin = record.humanWins;
  }

  // One earlier battle against a bot settles it: a lost one lets the player win now, a won one
  // makes the player lose.
  void StartAlone(bool playerIsToWin) {
    SetRecord({1, playerIsToWin ? 0 : 1, 1, 0});
    phone.FindMatch();
    phone.WaitForSong();
  }

  // The bot is the second entry of the stored stats; at() throws if it is not there.
  int BotScoreAfter(int playerScore) {
    phone.Wait(1.6);
    phone.Score(playerScore);
    return PhotonPlayerModel::LoadBattleStats().at(1).Score;
  }
};

TEST_F(ComputerOpponent, TheOutcomeFollowsThePlayersRecord) {
  // The same bot record can go either way: three wins of four lose with 10 battles in all, but win
  // with 4.
  const std::pair<Record, bool> cases[] = {
      {{3, 1, 3, 0}, false},  {{3, 0, 3, 0}, true},   {{4, 2, 10, 3}, true},
      {{4, 3, 10, 3}, false}, {{2, 0, 12, 3}, false}, {{4, 3, 4, 1}, true},
  };
  for (const auto& [record, playerWins] : cases) {
    SetRecord(record);
    EXPECT_EQ(AdaptiveBot::SimulateGame(), playerWins) << record.botWins << " of " << record.botBattles;
  }

  SetRecord({});
  ProfileManager::Instance().UserData.TotalPoint = 10;
  int wins = 0;
  for (int i = 0; i < 1000; ++i) {
    wins += AdaptiveBot::SimulateGame();
    EXPECT_THAT(BotModelData::RandomScore(), testing::AllOf(testing::Ge(0), testing::Le(34)));
  }
  // Without a record the outcome is drawn at random. The spread for 1000 draws at 33% is about 15,
  // so a margin of 60 is four times that and chance rarely breaks it.
  EXPECT_NEAR(wins, 330, 60);
}

TEST_F(ComputerOpponent, OneThatIsToLoseStaysBehindAndLosesWithItsLastScore) {
  StartAlone(true);
  EXPECT_THAT((*BattleManager::Bot)->NickName, testing::MatchesRegex("Guest_[0-9a-f]{32}"));
  int botScore = 0;
  // The assignment keeps the bot's last score, which the result screen must show unchanged.
  for (int score = 100; score <= 800; score += 100) EXPECT_LT(botScore = BotScoreAfter(score), score);

  phone.Finish(800);
  phone.WaitFor("VICTORY", 0.5);
  EXPECT_TRUE(phone.Shows(std::to_string(botScore)));
  EXPECT_EQ(phone.Points(), 10);
  EXPECT_EQ(ProfileManager::Instance().CountWinBot(), 1);
}

TEST_F(ComputerOpponent, OneThatIsToWinJumpsAheadStandsStillThereAndCountsUpAtTheEnd) {
  StartAlone(false);
  int botScore = 0;
  for (int tick = 0; tick < 20; ++tick) {
    const bool wasAhead = botScore > 100;
    botScore = BotScoreAfter(100);
    // Checked from the tick after the bot passed 100, because the jump itself may come at any of
    // the 20 ticks.
    if (wasAhead) {
      EXPECT_THAT(botScore, testing::AllOf(testing::Ge(105), testing::Le(119)));
    }
  }
  EXPECT_GT(botScore, 100);

  phone.Finish(100);
  // Nothing is paid while the bot still counts up; the 3 points come with DEFEAT.
  EXPECT_EQ(phone.Points(), 0);
  phone.WaitFor("DEFEAT", 5.1);
  EXPECT_THAT(phone.Texts(), testing::Contains(testing::MatchesRegex("1[12][0-9]")));
  EXPECT_EQ(phone.Points(), 3);
}

TEST_F(ComputerOpponent, APauseEndsTheCountUpAndPaysOnce) {
  StartAlone(false);
  phone.Finish(100);
  // The first pause must cut the count-up short, hence only 0.3 seconds to DEFEAT. The second
  // round and the long waits would reveal another payment.
  for (int i = 0; i < 2; ++i) {
    phone.Pause();
    phone.Resume();
    phone.WaitFor("DEFEAT", 0.3);
    phone.Wait(5);
  }
  EXPECT_EQ(phone.Points(), 3);
  // One battle from the record that StartAlone wrote, plus this one.
  EXPECT_EQ(ProfileManager::Instance().TotalBotMatch(), 2);
}

}  // namespace
}  // namespace sonarra
