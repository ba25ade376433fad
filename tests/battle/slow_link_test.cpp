#include <gmock/gmock.h>

#include "ads/analytics/tracking_event_name.h"
#include "battle/pvp_constant.h"
#include "battle/realtime.h"
#include "battle/stage/battle_manager.h"
#include "core/config/scene_id.h"
#include "support/battle.h"

namespace sonarra {
namespace {

// A battle whose song takes longer to come to one side than the lobby's countdown lasts goes on by the game's rules on
// both devices: it is played, or it is the computer, or the game's own "Matching Failed", never a refusal.

constexpr const char* kLobby = "Finding an opponent";
constexpr const char* kFailed = "Matching Failed";

struct OverASlowLink : testing::Test {
  OverASlowLink() { slow.Link(fast); }

  test::PhoneSetup From(std::uint64_t seed, const std::string& address) {
    test::PhoneSetup setup = test::Duellist(server, seed);
    setup.roomAddress = address;
    return setup;
  }

  // Both tap Find match, the master first, and the master's countdown runs out.
  void SearchUntilTheCountdownEnds(test::BattlePhone& master, test::BattlePhone& joiner) {
    master.FindMatch();
    joiner.FindMatch();
    slow.Wait(PvPConstant::TIME_OUT_DURATION + 1);
  }

  // Its countdown over and its song still coming, it waits in the lobby, which the player may still leave.
  void StillInTheLobby() {
    ASSERT_EQ(slow.Scene(), SceneID::MenuHome);
    ASSERT_TRUE(slow.Shows(kLobby));
    ASSERT_TRUE(slow.CanTap("Cancel"));
    ASSERT_FALSE(slow.SaidReady());
  }

  void StartsOnceItsSongIsIn() {
    slow.WaitForScene(SceneID::MainGame, slow.songSeconds);
    slow.WaitForSong();
  }

  // The slow one started late: each sees the other's scores and name, and the fast one wins.
  void PlayEachOther() {
    ASSERT_FALSE(PlaysTheComputer(slow));
    ASSERT_FALSE(PlaysTheComputer(fast));
    fast.Score(500);
    slow.Score(200);
    fast.WaitFor("200", PvPConstant::UPDATE_BATTLE_SCORE_RATE + 0.1);
    slow.WaitFor("500", 0.1);
    fast.Finish(700);
    slow.Finish(300);
    fast.WaitFor("VICTORY", 1);
    slow.WaitFor("DEFEAT", 1);
    EXPECT_TRUE(fast.Shows(slow.Name()) && slow.Shows(fast.Name()));
  }

  // The song outlasts the fast one's battle: it plays, waits for a score that never comes, settles and leaves; then the
  // slow one plays the computer. Neither is told the match failed.
  void PlayOneAfterTheOther() {
    fast.WaitForSong();
    ASSERT_FALSE(PlaysTheComputer(fast));
    fast.Wait(20);
    fast.Finish(700);
    fast.WaitUntil([&] { return !fast.InRoom(); }, PvPConstant::TIME_OUT_DURATION + 2);
    fast.WaitUntil([&] { return Settled(fast); }, 5);
    ASSERT_NO_FATAL_FAILURE(StillInTheLobby());

    StartsOnceItsSongIsIn();
    EXPECT_TRUE(PlaysTheComputer(slow));
    slow.Finish(300);
    slow.WaitUntil([&] { return Settled(slow); }, 60);
    EXPECT_FALSE(slow.Shows(kFailed) || fast.Shows(kFailed));
  }

  static bool Settled(test::BattlePhone& phone) { return phone.Shows("VICTORY") || phone.Shows("DEFEAT"); }

  static bool PlaysTheComputer(test::BattlePhone& phone) {
    phone.App();
    return BattleManager::Bot->has_value() && !Realtime::Opponent();
  }

  test::TestServer server{test::TestServer::Storage::Built};
  test::SlowPhone slow{From(1, "127.0.0.2"), server, 40};
  test::BattlePhone fast{From(2, "127.0.0.3")};
};

TEST_F(OverASlowLink, AJoinerWhoseSongComesAfterTheStartStartsLateAndBothPlay) {
  SearchUntilTheCountdownEnds(fast, slow);
  EXPECT_EQ(fast.Scene(), SceneID::MainGame);
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());
  fast.WaitForSong();
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());

  StartsOnceItsSongIsIn();
  ASSERT_NO_FATAL_FAILURE(PlayEachOther());
}

TEST_F(OverASlowLink, AJoinerWhoseSongOutlastsTheMastersBattlePlaysTheComputer) {
  slow.songSeconds = 200;
  SearchUntilTheCountdownEnds(fast, slow);
  PlayOneAfterTheOther();
}

// Its countdown over, it starts its joiner, song or not, and comes into their battle late.
TEST_F(OverASlowLink, AMasterWhoseSongComesAfterItsCountdownStartsItsJoinerAndBothPlay) {
  SearchUntilTheCountdownEnds(slow, fast);
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());
  fast.WaitForSong();
  EXPECT_FALSE(fast.Shows(kFailed));
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());

  StartsOnceItsSongIsIn();
  ASSERT_NO_FATAL_FAILURE(PlayEachOther());
}

// A second start would throw a joiner already at its result into a new battle.
TEST_F(OverASlowLink, AMasterStartsItsJoinerOnceHoweverOftenItComesBackToTheStart) {
  slow.FindMatch();
  test::Rival rival(server);
  rival.Ready();
  slow.Wait(PvPConstant::TIME_OUT_DURATION + 1);
  EXPECT_EQ(rival.TimesToldToStart(), 1);
  slow.Pause();
  slow.Wait(1);
  slow.Resume();
  StartsOnceItsSongIsIn();
  EXPECT_EQ(rival.TimesToldToStart(), 1);
}

TEST_F(OverASlowLink, AMasterWhoseSongOutlastsItsJoinersBattleStartsItAndThenPlaysTheComputer) {
  slow.songSeconds = 200;
  SearchUntilTheCountdownEnds(slow, fast);
  PlayOneAfterTheOther();
}

}  // namespace
}  // namespace sonarra
