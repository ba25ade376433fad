/*
 * Measures how long a phone puts up with an opponent who delays, in the lobby and at the result.
 * Scripted rivals never start or keep changing their score, and must be given up within a bound;
 * two real phones show that honest slowness is still waited for. The bounds are computed from the
 * battle constants and the song's longest possible run.
 */
#include <gmock/gmock.h>

#include "battle/pvp_constant.h"
#include "battle/realtime.h"
#include "core/config/scene_id.h"
#include "core/profile/profile_manager.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "support/battle.h"
#include "support/profiles.h"

namespace sonarra {
namespace {

// An opponent who stalls holds a battle up no longer than an honest one could.

constexpr const char* kLobby = "Finding an opponent";
constexpr const char* kWaiting = "Updating Score";

// `App()` comes first because the singletons answer for the phone made current last; without it
// the length could be another phone's.
double SongSeconds(test::Phone& phone) {
  phone.App();
  return SoundManager::Instance().GetCurrentSongLength();
}

TEST(StallingMaster, IsGivenUpSoonAfterTheCountdown) {
  // With a song for the room and without one.
  for (const std::optional<int> songID : {std::optional(test::kFirstLockedSong), std::optional<int>()}) {
    test::TestServer server{test::TestServer::Storage::Built};
    test::BattlePhone phone{test::Duellist(server)};
    test::Rival master(server, songID);
    // Ready but never starting: the phone, second in the room, depends on a start that does not
    // come.
    master.Ready();
    phone.FindMatch();
    phone.Wait(PvPConstant::TIME_OUT_DURATION);
    EXPECT_TRUE(phone.Shows(kLobby)) << "the master's own search may only now be ending";

    phone.WaitFor("Matching Failed", 10);
    EXPECT_FALSE(phone.Shows(kLobby));
    EXPECT_FALSE(phone.InRoom());
    EXPECT_FALSE(master.Opponent());
    EXPECT_THAT(phone.LastEvent("online_find_failed"), testing::HasSubstr("server_cant_join"));
  }
}

struct SlowOpponent : testing::Test {
  // Linked phones share time, so waiting on one lets the other run too.
  SlowOpponent() { ann.Link(bob); }

  test::TestServer server{test::TestServer::Storage::Built};
  test::BattlePhone ann{test::Duellist(server, 1)};
  test::BattlePhone bob{test::Duellist(server, 2)};
};

TEST_F(SlowOpponent, AMasterWhoIsSlowToStartIsWaitedForPastTheCountdown) {
  ann.FindMatch();
  // Ann was first in the room and so is its master, but while paused she cannot start the battle.
  ann.Pause();
  // The shortest search there is, so it ends long before the master's could.
  bob.App();
  ProfileManager::Instance().SetCountMatchingFailed(10);
  bob.FindMatch();
  bob.Wait(PvPConstant::MIN_AVERAGETIME_TO_MATCH + 7);
  EXPECT_TRUE(bob.Shows(kLobby));

  ann.Resume();
  ann.WaitForScene(SceneID::MainGame, 1);
  bob.WaitForScene(SceneID::MainGame, 1);
  EXPECT_EQ(ann.SongID(), bob.SongID());
}

TEST_F(SlowOpponent, AnOpponentWhoPlaysOnIsWaitedForPassAfterPass) {
  ann.FindMatch();
  bob.FindMatch();
  ann.WaitForSong();
  bob.WaitForSong();
  const double longest = SonarraGamePlay::LongestRun(SongSeconds(ann));
  ann.Finish(100000);

  // Every star and crown: many times the silence after which an opponent is given up.
  int score = 0;
  // One changed score a second, so the silence never grows long, while the total wait goes up to
  // the longest run.
  for (; score < longest; ++score) {
    bob.Score(score);
    ann.Wait(1);
    ASSERT_TRUE(ann.ShowsPart(kWaiting)) << "after " << score << " s";
  }
  bob.Finish(score);
  ann.WaitFor("VICTORY", 2);
  EXPECT_TRUE(ann.Shows(std::to_string(score)));
  EXPECT_EQ(ann.Points(), 10);
}

struct ChangingScore : testing::Test, test::Arena {};

TEST_F(ChangingScore, HoldsTheResultOnlyAsLongAsTheSongCouldStillRun) {
  StartBattle();
  const double longest = SonarraGamePlay::LongestRun(SongSeconds(phone));
  // A length of zero would leave the bounds below saying nothing about the song.
  ASSERT_GT(longest, 0);
  phone.Finish(100000);

  int waited = 0;
  for (; phone.ShowsPart(kWaiting); ++waited) {
    // Ends the test if the phone would wait for ever, as the rival's score changes on every pass.
    ASSERT_LT(waited, longest + 2 * PvPConstant::TIME_OUT_DURATION);
    rival->Score(waited + 1);
    phone.Wait(1);
  }
  // The lower bound: giving up earlier could rob an honest player still in the song. Five seconds
  // are allowed for timing.
  EXPECT_GT(waited, longest + PvPConstant::TIME_OUT_DURATION - 5);
  EXPECT_TRUE(phone.Shows("VICTORY"));
  EXPECT_FALSE(rival->Opponent());
  EXPECT_EQ(phone.Points(), 10);
}

}  // namespace
}  // namespace sonarra
