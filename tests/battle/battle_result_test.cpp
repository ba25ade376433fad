/*
 * Plays battles to their end on a simulated phone and checks the result screen: the title, the
 * points paid, and where Home, Play, Rematch and Re-Duel lead. A test starts either with Battle,
 * which brings both sides to a result, or with FinishFirst, which leaves the phone waiting while
 * the rival can still score, finish or vanish. Tests that settle a result often end in
 * ExpectPaidOnceAndFreeToGo, so payment and the way home are checked after many kinds of ending.
 * Phone, rival and server come from test::Arena and are shared by helpers and tests.
 */
#include <gtest/gtest.h>

#include <climits>

#include "battle/pvp_constant.h"
#include "battle/realtime.h"
#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "home/shell/ui_menu_home_controller.h"
#include "support/battle.h"

namespace sonarra {
namespace {

constexpr const char* kWaiting = "Updating Score";
constexpr const char* kReduelLobby = "Waiting for your opponent";

struct BattleResult : testing::Test, test::Arena {
  // The rival scores before the phone finishes, so that there is a last seen score to settle with.
  // A failed ASSERT returns from this helper only, and the calling test would carry on.
  void FinishFirst(int ourScore, int theirScoreSoFar) {
    StartBattle();
    rival->Score(theirScoreSoFar);
    phone.Finish(ourScore);
    ASSERT_TRUE(phone.ShowsPart(kWaiting));
  }

  // The pause, the resume and the two seconds come before the totals are read, so a second payment
  // set off by any of them would show. The totals are absolute: the profile has to start with no
  // points and no battles. Home is tapped last because it leaves the result screen.
  void ExpectPaidOnceAndFreeToGo(int points) {
    phone.Pause();
    phone.Resume();
    phone.Wait(2);
    EXPECT_EQ(phone.Points(), points);
    EXPECT_EQ(phone.Battles(), 1);
    phone.Tap("Home");
    phone.WaitForScene(SceneID::MenuHome, 1);
    EXPECT_FALSE(Realtime::Client().IsConnected());
  }

  // Not one that an Amateur device would draw.
  int HardSong() { return GameManager::Instance().GetBattleOnlineSongID(BattleMode::Professional); }
};

// The points paid and the "+10" on the screen are separate expectations: in the 300 to 900 row
// "+10" shows although only 3 points are paid.
struct Outcome {
  int ours;
  int theirs;
  const char* title;
  int points;
  bool showsTen;
};

struct BattleOutcome : BattleResult, testing::WithParamInterface<Outcome> {};

TEST_P(BattleOutcome, IsShownAndPaid) {
  const Outcome& outcome = GetParam();
  Battle(outcome.ours, outcome.theirs);
  phone.Wait(1);
  EXPECT_TRUE(phone.Shows(outcome.title));
  EXPECT_TRUE(phone.Shows("+3"));
  EXPECT_EQ(phone.Shows("+10"), outcome.showsTen);
  // A draw has the title VICTORY but does not count as an online win, so 500 to 500 expects 0
  // here.
  EXPECT_EQ(ProfileManager::Instance().CountOnlineWin(), outcome.ours > outcome.theirs ? 1 : 0);
  ExpectPaidOnceAndFreeToGo(outcome.points);
}

// INT_MIN is there for the comparison of scores: 1 - INT_MIN does not fit an int, so a winner
// found by subtracting could come out wrong.
INSTANTIATE_TEST_SUITE_P(Scores, BattleOutcome,
                         testing::Values(Outcome{800, 750, "VICTORY", 10, true}, Outcome{500, 500, "VICTORY", 3, false},
                                         Outcome{300, 900, "DEFEAT", 3, true},
                                         Outcome{1, INT_MIN, "VICTORY", 10, true}));

TEST_F(BattleResult, ItWaitsWhileTheOpponentScoresAndGivesUpWhenTheyFallSilent) {
  FinishFirst(100, 40);
  // Neither tap may end the wait; the check for the waiting text further down comes after both.
  phone.Tap("Home");
  phone.Tap("Re-Duel");
  phone.Wait(20);
  rival->Score(61);
  phone.WaitFor("61", 1.6);
  // By now 49 seconds have passed since the phone finished, but only about 29 since the rival's
  // 61, so each new score has to restart the patience. VICTORY must then follow within 3 more
  // seconds.
  phone.Wait(29);
  EXPECT_TRUE(phone.ShowsPart(kWaiting));

  phone.WaitFor("VICTORY", 3);
  EXPECT_FALSE(rival->Opponent());
  ExpectPaidOnceAndFreeToGo(10);
}

TEST_F(BattleResult, AnOpponentWhoLeavesKeepsTheScoreLastSeen) {
  FinishFirst(100, 140);
  // Destroying the rival takes it out of the room without a finish. Its 140 stands against the
  // phone's 100, hence DEFEAT.
  rival.reset();
  phone.WaitFor("DEFEAT", 1);
  ExpectPaidOnceAndFreeToGo(3);
}

TEST_F(BattleResult, TheServerDyingSettlesWithTheScoreLastSeen) {
  FinishFirst(100, 40);
  server.Stop();
  phone.WaitFor("VICTORY", 1);
  ExpectPaidOnceAndFreeToGo(10);
}

TEST_F(BattleResult, WithNoRecordOfTheOpponentThePlayerWins) {
  FinishFirst(0, 40);
  // The stored text no longer parses. With 0 against 40 the last seen scores would give a defeat,
  // so VICTORY can only come from the missing record.
  engine::Prefs::SetString(PvPConstant::BattleStats, "{damaged");
  rival.reset();
  phone.WaitFor("VICTORY", 1);
  ExpectPaidOnceAndFreeToGo(10);
}

TEST_F(BattleResult, AnEarlyRematchAsksFirstAndForfeitsThePoints) {
  FinishFirst(100, 40);
  phone.Tap("Rematch");
  phone.Tap("Close");
  // Closing the question keeps the phone in the room; only Confirm below makes the rival lose its
  // opponent.
  EXPECT_TRUE(rival->Opponent());

  phone.Tap("Rematch");
  phone.Tap("Confirm");
  phone.WaitFor("Finding an opponent", 1);
  EXPECT_FALSE(rival->Opponent());
  phone.Press(engine::Key::Back);
  phone.WaitUntil([] { return *UIMenuHomeController::FirstTabShow == HomeTab::PK; }, 1);
  phone.WaitForScene(SceneID::MenuHome, 1);
  // The abandoned battle is not recorded at all, neither as a win nor as a defeat.
  EXPECT_EQ(phone.Battles(), 0);
}

TEST_F(BattleResult, OnlyTheFirstBattleHasItsPopupAndItsRematchFindsANewOpponent) {
  engine::Prefs::DeleteKey(ZBPlayerPrefsDefine::IS_FINISH_FIRST_BATTLE);
  Battle(20, 10);
  EXPECT_TRUE(phone.Shows("Your first battle!"));
  rival.reset();
  phone.Tap("Again");
  // The new rival is created only once the phone sits in a room again, so the phone meets this one
  // and not the rival that was reset.
  phone.WaitUntil([&] { return phone.InRoom(); });
  rival.emplace(server).Ready();
  phone.WaitForSong();
  phone.Finish(5);
  rival->Finish(6);
  phone.WaitFor("DEFEAT", 1);
  phone.Wait(0.3);
  EXPECT_FALSE(phone.Shows("Your first battle!"));
  // 10 for winning 20 to 10, plus 3 for losing 5 to 6.
  EXPECT_EQ(phone.Points(), 13);
}

TEST_F(BattleResult, AnInvitationMustBeAnsweredAndAgreeingPlaysTheRoomsSong) {
  Battle(20, 10);
  // A song that the phone would not draw by itself proves, at the last check, that the room's
  // choice was played.
  const int songID = HardSong();
  rival->AskForReduel(songID);
  rival->Ready();
  phone.WaitFor("Re-Duel?", 1);
  EXPECT_FALSE(phone.CanTap("Outside"));
  phone.Tap("Agree");
  phone.WaitForScene(SceneID::MainGame);
  EXPECT_EQ(phone.SongID(), songID);
}

TEST_F(BattleResult, WhenBothInviteAtOnceTheRoomsSongIsPlayed) {
  Battle(20, 10);
  // The phone invites first, so the rival's request meets an invitation that is already out and
  // must not raise the question again.
  phone.Tap("Re-Duel");
  const int songID = HardSong();
  rival->AskForReduel(songID);
  rival->Ready();
  phone.Wait(0.05);
  EXPECT_FALSE(phone.Shows("Re-Duel?"));
  phone.WaitForScene(SceneID::MainGame);
  EXPECT_EQ(phone.SongID(), songID);
}

TEST_F(BattleResult, RefusingAnInvitationLeavesTheRoom) {
  Battle(20, 10);
  rival->AskForReduel(HardSong());
  phone.Tap("Close");
  EXPECT_FALSE(rival->Opponent());
  // After the refusal the phone has left the rival, so its own invitation fails at once.
  phone.Tap("Re-Duel");
  EXPECT_TRUE(phone.Shows("Re-Duel Failed"));
}

TEST_F(BattleResult, ARefusedInvitationOffersARematch) {
  Battle(20, 10);
  phone.Tap("Re-Duel");
  rival.reset();
  phone.WaitFor("Re-Duel Failed", 1);
  EXPECT_FALSE(phone.Shows(kReduelLobby));
  phone.Tap("Confirm");
  phone.WaitUntil([&] { return phone.InRoom(); }, 1);
}

TEST_F(BattleResult, AnInvitationLapsesEvenWithNoStoredPlayers) {
  Battle(20, 10);
  // Unlike damaged text this parses, but as a list without players, so code that looks up an entry
  // finds none.
  engine::Prefs::SetString(PvPConstant::BattleStats, "[]");
  phone.Tap("Re-Duel");
  // The invitation may lapse only between 29.5 and 30.5 seconds.
  phone.Wait(29.5);
  EXPECT_TRUE(phone.Shows(kReduelLobby));
  phone.Wait(1);
  EXPECT_FALSE(rival->Opponent());
  ExpectPaidOnceAndFreeToGo(10);
}

TEST_F(BattleResult, TheServerDyingDuringAnInvitationEndsIt) {
  Battle(20, 10);
  phone.Tap("Re-Duel");
  server.Stop();
  ExpectPaidOnceAndFreeToGo(10);
}

TEST_F(BattleResult, ALateAnswerToTheStartDoesNotStartAnotherBattle) {
  FinishFirst(0, 0);
  // The start event comes again while the phone already waits for its result; acting on it would
  // load the song anew.
  rival->RaiseEvent(PvPConstant::EventCode_LoadLevel, {}, {}, {});
  phone.Wait(1);
  EXPECT_EQ(phone.Scene(), SceneID::BattleResult);
}

TEST_F(BattleResult, TheSongsPlayButtonWaitsForTheResultAndLeavesTheRoomFirst) {
  FinishFirst(100, 40);
  // Noted before leaving, to compare with the song that is current after Play.
  const int song = phone.SongID();
  phone.Tap("Play");
  phone.Wait(1);
  EXPECT_EQ(phone.Scene(), SceneID::BattleResult);

  rival->Finish(90);
  phone.WaitFor("VICTORY", 3);
  phone.Tap("Play");
  phone.WaitForScene(SceneID::MainGame, 10);
  EXPECT_FALSE(Realtime::Client().IsConnected());
  EXPECT_EQ(GameManager::Instance().CurrentSong->ID, song);
  EXPECT_EQ(phone.Points(), 10);
}

}  // namespace
}  // namespace sonarra
