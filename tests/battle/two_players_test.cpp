/*
 * Plays whole battles between two real phones on one server and compares what each side shows:
 * song, scores, verdict, points, chat and ranking. The fixture's constructor has both search, so
 * every test begins with the two in one room, ann as master. `Battle` then plays one round to its
 * verdict and can be called again after a re-duel or a rematch. Other tests follow the late
 * scores, where one side has finished and the other plays on, quits or goes silent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/photon_player_model.h"
#include "battle/pvp_constant.h"
#include "battle/result/battle_result_manager.h"
#include "core/config/scene_id.h"
#include "support/battle.h"

namespace sonarra {
namespace {

struct TwoPlayers : testing::Test {
  TwoPlayers() {
    ann.Link(bob);
    ann.FindMatch();
    bob.FindMatch();
  }

  // The scores must differ, since on a tie bob would be taken for the winner. The winner finishes
  // first and has to wait, because the other could still overtake; only the loser's final score
  // settles it on both phones.
  void Battle(int annScore, int bobScore) {
    ann.WaitForSong();
    bob.WaitForSong();
    EXPECT_EQ(ann.SongID(), bob.SongID());
    const bool annWins = annScore > bobScore;
    test::BattlePhone& winner = annWins ? ann : bob;
    test::BattlePhone& loser = annWins ? bob : ann;
    ann.Score(annScore);
    bob.Score(bobScore);
    ann.WaitFor(std::to_string(bobScore), 0.1);
    bob.WaitFor(std::to_string(annScore), 0.1);

    winner.Finish(std::max(annScore, bobScore));
    EXPECT_TRUE(winner.ShowsPart("Updating Score"));
    loser.Finish(std::min(annScore, bobScore));
    winner.WaitFor("VICTORY", 1);
    loser.WaitFor("DEFEAT", 1);
  }

  test::TestServer server{test::TestServer::Storage::Built};
  test::BattlePhone ann{test::Duellist(server, 1)};
  test::BattlePhone bob{test::Duellist(server, 2)};
};

TEST_F(TwoPlayers, MatchSettleChatReduelAndFindThemselvesOnTheBoard) {
  Battle(812, 750);
  EXPECT_TRUE(ann.Shows(bob.Name()) && bob.Shows(ann.Name()));
  EXPECT_EQ(ann.Points(), 10);
  EXPECT_EQ(bob.Points(), 3);

  bob.Tap("Chat");
  bob.Tap("Well played!");
  ann.WaitFor("Well played!", 1);

  bob.Tap("Re-Duel");
  ann.Tap("Agree");
  Battle(120, 480);
  // A win gives 10 points and a defeat 3, so after one of each both stand at 10 + 3 = 13.
  EXPECT_EQ(ann.Points(), 13);
  EXPECT_EQ(bob.Points(), 13);

  // The board cuts names to this length, so the full name would not be found there.
  constexpr int kBoardNameLength = 12;
  const std::string annOnBoard = ann.Name().substr(0, kBoardNameLength);
  const std::string bobOnBoard = bob.Name().substr(0, kBoardNameLength);
  for (test::BattlePhone* phone : {&ann, &bob}) {
    phone->Tap("Rank");
    phone->WaitFor(annOnBoard, 6);
    phone->WaitFor(bobOnBoard, 1);
    // Both players have 13 points, so the text must be there at least twice.
    EXPECT_GE(std::ranges::count(phone->Texts(), "13"), 2);
    phone->Tap("Back");
  }

  ann.Tap("Home");
  ann.WaitForScene(SceneID::MenuHome, 1);
  ann.OpenBattleTab();
  EXPECT_TRUE(ann.Shows("13"));
  // Ann has left for the menu, so there is nobody to invite.
  bob.Tap("Re-Duel");
  EXPECT_TRUE(bob.Shows("Re-Duel Failed"));
}

TEST_F(TwoPlayers, WhoBothInviteAtOncePlayOneSong) {
  Battle(30, 20);
  for (int round = 0; round < 3; ++round) {
    // No frame between the two presses, as a tap would bring.
    ann.Find<BattleResultManager>().OnButtonReduel(true);
    bob.Find<BattleResultManager>().OnButtonReduel(true);
    // `Battle` checks that both have the same song, which fails if each side keeps the song of its
    // own invitation.
    Battle(30, 20);
  }
}

TEST_F(TwoPlayers, AnEarlyWinnerWhoIsSlowToTapIsShownWithTheScoreTheSongStoppedAt) {
  ann.WaitForSong();
  bob.WaitForSong();
  // Bob's 10 is final, so ann has won as soon as she reaches 12, though her song goes on.
  bob.Finish(10);
  ann.Score(12);
  ann.WaitFor("YOU WIN!", 0.1);
  // Too soon after the 12 to be sent in play.
  ann.Score(15);
  ann.Wait(40);
  EXPECT_TRUE(bob.Shows("DEFEAT"));
  EXPECT_TRUE(bob.Shows("15"));
  EXPECT_EQ(bob.Points(), 3);

  ann.Tap("See result");
  ann.WaitFor("VICTORY", 1);
  EXPECT_TRUE(ann.Shows("15"));
  EXPECT_EQ(ann.Points(), 10);
}

enum class Then { Quits, FallsSilent, LosesTheServer };
// Indexed by the value of `Then`, so the order must match the enum.
constexpr const char* kThenNames[] = {"Quits", "FallsSilent", "LosesTheServer"};

// One way for ann to stop after her last score, the score bob finishes with, and the verdict he
// must reach.
struct LaterScore {
  Then then;
  int bobs;
  const char* title;
};

struct AScoreOnlyTheResultSaw : TwoPlayers, testing::WithParamInterface<LaterScore> {};

TEST_P(AScoreOnlyTheResultSaw, IsTheOneBobSettlesWith) {
  const auto [then, bobs, title] = GetParam();
  ann.WaitForSong();
  bob.WaitForSong();
  ann.Score(3);
  bob.WaitFor("3", 0.1);
  bob.Finish(bobs);
  // A score sent too soon after the one before is held back, so a full interval passes before the
  // 18.
  ann.Wait(PvPConstant::UPDATE_BATTLE_SCORE_RATE);
  ann.Score(18);
  bob.WaitFor("18", PvPConstant::DELAY_SHOW_BATTLE_RESULT_TIME + 0.1);
  if (then == Then::Quits) {
    ann.Tap("Quit");
    bob.WaitFor(title, 1);
  } else if (then == Then::FallsSilent) {
    // Told she has already won, ann sends no newer score.
    ann.WaitFor("See result", PvPConstant::DELAY_SHOW_BATTLE_RESULT_TIME + 0.1);
    bob.WaitFor(title, PvPConstant::TIME_OUT_DURATION + 2);
  } else {
    server.Stop();
    bob.WaitFor(title, 1);
  }
  EXPECT_TRUE(bob.Shows("18"));
  // Bob's 10 and 12 lie between ann's old 3 and her 18: settling with the 3 would make him the
  // winner. With 20 he wins either way, and the 18 on his screen is what tells.
  EXPECT_EQ(bob.Points(), bobs > 18 ? 10 : 3);
  // As the re-duel lobby reads them.
  bob.App();
  const std::vector<PhotonPlayerModel> stored = PhotonPlayerModel::LoadBattleStats();
  ASSERT_EQ(stored.size(), 2);
  // The player's own record comes first, the opponent's second.
  EXPECT_EQ(stored[0].Score, bobs);
  EXPECT_EQ(stored[1].Score, 18);
}

// Bob's battle display last saw ann at 3.
INSTANTIATE_TEST_SUITE_P(ThenAnn, AScoreOnlyTheResultSaw,
                         testing::Values(LaterScore{Then::Quits, 20, "VICTORY"},
                                         LaterScore{Then::FallsSilent, 10, "DEFEAT"},
                                         LaterScore{Then::LosesTheServer, 12, "DEFEAT"}),
                         [](const auto& info) { return std::string(kThenNames[static_cast<int>(info.param.then)]); });

TEST_F(TwoPlayers, WhoRematchFindEachOtherAgain) {
  Battle(30, 20);
  ann.Tap("Rematch");
  // Gives ann time to open a room, so that bob finds hers and does not open another.
  ann.Wait(1);
  bob.Tap("Rematch");
  Battle(20, 30);
  EXPECT_EQ(ann.Battles(), 2);
}

}  // namespace
}  // namespace sonarra
