#include <gtest/gtest.h>

#include "battle/pvp_constant.h"
#include "core/config/scene_id.h"
#include "services/rooms/room_client.h"
#include "support/battle.h"
#include "support/crowd.h"
#include "support/lockstep_link.h"

namespace sonarra {
namespace {

// Plays both sides of one battle through to its result.
void Settle(test::BattlePhone& winner, test::BattlePhone& loser) {
  winner.Score(700);
  loser.Score(300);
  winner.Finish(700);
  loser.Finish(300);
  winner.WaitFor("VICTORY", 1);
  loser.WaitFor("DEFEAT", 1);
}

void StartTogether(test::BattlePhone& one, test::BattlePhone& other) {
  one.Link(other);
  one.FindMatch();
  other.FindMatch();
  one.WaitForSong();
  other.WaitForSong();
}

TEST(ManyBattles, ModesHoldAsManyBattlesAsThereArePairsWhateverElseIsOnTheServer) {
  test::TestServer server{test::TestServer::Storage::Built};

  // Alone in the lobby, then on the result screen of a battle with the computer, in its closed Amateur room.
  test::BattlePhone loner(test::Duellist(server, 4));
  loner.FindMatch();
  loner.WaitForSong();
  loner.Finish(500);
  const auto settled = [&] { return loner.Shows("VICTORY") || loner.Shows("DEFEAT"); };
  loner.WaitUntil(settled, 300);

  rooms::RoomClient squatter(std::make_unique<test::LockstepLink>(rooms::LinkSettings::ForServer(server.Url())));
  squatter.ConnectUsingSettings();
  squatter.JoinOrCreateRoom("Amateur", {.MaxPlayers = 1, .CustomRoomProperties = {}});
  const test::Crowd idle(server.Port(), 250, test::Crowd::Seats::None);
  idle.AwaitAll();

  test::BattlePhone ann(test::Duellist(server, 1));
  test::BattlePhone bob(test::Duellist(server, 2));
  test::BattlePhone cat(test::Duellist(server, 3));
  test::BattlePhone dan(test::Duellist(server, 5));
  StartTogether(ann, bob);
  StartTogether(cat, dan);
  EXPECT_FALSE(squatter.InRoom());

  Settle(ann, bob);
  Settle(dan, cat);
  EXPECT_TRUE(ann.Shows(bob.Name()) && bob.Shows(ann.Name()));
  EXPECT_TRUE(cat.Shows(dan.Name()) && dan.Shows(cat.Name()));
  EXPECT_TRUE(settled());
}

}  // namespace
}  // namespace sonarra
