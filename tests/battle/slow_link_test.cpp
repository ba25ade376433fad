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
  fast.FindMatch();
  slow.FindMatch();
  slow.Wait(PvPConstant::TIME_OUT_DURATION + 1);
  EXPECT_EQ(fast.Scene(), SceneID::MainGame);
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());
  fast.WaitForSong();
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());

  StartsOnceItsSongIsIn();
  EXPECT_FALSE(PlaysTheComputer(slow));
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

TEST_F(OverASlowLink, AJoinerWhoseSongOutlastsTheMastersBattlePlaysTheComputer) {
  slow.songSeconds = 200;
  fast.FindMatch();
  slow.FindMatch();
  slow.Wait(PvPConstant::TIME_OUT_DURATION + 1);
  fast.WaitForSong();
  fast.Wait(20);
  fast.Finish(700);
  // It waits for a score that never comes, settles and leaves.
  fast.WaitUntil([&] { return !fast.InRoom(); }, PvPConstant::TIME_OUT_DURATION + 2);
  fast.WaitUntil([&] { return Settled(fast); }, 5);
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());

  StartsOnceItsSongIsIn();
  EXPECT_TRUE(PlaysTheComputer(slow));
  slow.Finish(300);
  slow.WaitUntil([&] { return Settled(slow); }, 60);
}

TEST_F(OverASlowLink, AMasterWhoseSongComesAfterItsCountdownIsGivenUpOnAndPlaysTheComputer) {
  slow.FindMatch();
  fast.FindMatch();
  slow.Wait(PvPConstant::TIME_OUT_DURATION + 1);
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());
  // Ready at once, the joiner waits for a start past its own countdown, then gives up, as for a master that never
  // starts.
  slow.Wait(3);
  EXPECT_TRUE(fast.Shows(kLobby));
  fast.WaitFor(kFailed, 2);
  EXPECT_THAT(fast.LastEvent("online_find_failed"), testing::HasSubstr(TrackingEventName::SERVER_CANT_JOIN));
  ASSERT_NO_FATAL_FAILURE(StillInTheLobby());

  StartsOnceItsSongIsIn();
  EXPECT_TRUE(PlaysTheComputer(slow));
  slow.Finish(300);
  slow.WaitUntil([&] { return Settled(slow); }, 60);
}

}  // namespace
}  // namespace sonarra
