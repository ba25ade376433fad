#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>

#include "ads/analytics/tracking_event_name.h"
#include "battle/pvp_constant.h"
#include "battle/realtime.h"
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
  // Five addresses, each within what one may hold.
  std::deque<test::Crowd> idle;
  for (int i = 0; i < 5; ++i)
    idle.emplace_back(server.Port(), 50, test::Crowd::Seats::None, fmt::format("127.0.0.{}", 20 + i));
  for (const test::Crowd& crowd : idle) crowd.AwaitAll();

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

// Whom a newcomer from `from` finds on joining `mode`'s room by its name, as the game does.
std::vector<std::string> Joining(const test::TestServer& server, const std::string& from, const std::string& mode,
                                 const std::string& name, std::deque<rooms::RoomClient>& clients) {
  rooms::LinkSettings settings = rooms::LinkSettings::ForServer(server.Url());
  settings.LocalAddress = from;
  rooms::RoomClient& client = clients.emplace_back(std::make_unique<test::LockstepLink>(settings));
  rooms::RoomCallbacks none;
  client.SetNickName(name);
  client.ConnectUsingSettings();
  client.Dispatch(none);
  client.JoinOrCreateRoom(mode, {});
  client.Dispatch(none);
  std::vector<std::string> names;
  for (const rooms::Player& player : client.PlayerListOthers()) names.push_back(player.NickName);
  return names;
}

TEST(ManyBattles, OneAddressHoldsOnlyItsPlacesAndHonestPlayersMeetOnceItsRoomsAreTaken) {
  constexpr std::size_t kPlaces = 6;  // two waiting rooms of each mode
  constexpr const char* kSquatter = "127.0.0.9";
  test::TestServer server{test::TestServer::Storage::Built};
  server.LimitRoomPeersPerAddress(kPlaces);
  const test::Crowd squatter(server.Port(), kPlaces, test::Crowd::Seats::Waiting, kSquatter);
  squatter.AwaitAll();

  // One more from that address is turned away, and its game tells the player as for a server it can't reach.
  test::PhoneSetup late = test::Duellist(server, 6);
  late.roomAddress = kSquatter;
  test::BattlePhone refused(late);
  refused.Tap("Find match");
  refused.WaitFor("Matching Failed", 2);
  EXPECT_FALSE(refused.InRoom());
  EXPECT_NE(refused.LastEvent("online_find_failed").find(TrackingEventName::SERVER_CANT_JOIN), std::string::npos);
  EXPECT_EQ(squatter.Held(), kPlaces);

  // Each of the squatter's waiting rooms takes the first honest arrival, and then honest players meet.
  std::deque<rooms::RoomClient> clients;
  for (const char* mode : {"Professional", "SuperStar"}) {
    SCOPED_TRACE(mode);
    for (const char* name : {"Ann", "Bob"}) {
      EXPECT_EQ(Joining(server, "127.0.0.5", mode, name, clients), std::vector<std::string>{"Crowd"});
    }
    EXPECT_TRUE(Joining(server, "127.0.0.5", mode, "Cat", clients).empty());
    EXPECT_EQ(Joining(server, "127.0.0.6", mode, "Dan", clients), std::vector<std::string>{"Cat"});
  }
  const auto opponent = [](test::BattlePhone& phone) {
    phone.InRoom();
    const auto other = Realtime::Opponent();
    return other ? other->NickName : "";
  };
  test::PhoneSetup anns = test::Duellist(server, 1);
  test::PhoneSetup bobs = test::Duellist(server, 2);
  anns.roomAddress = "127.0.0.2";
  bobs.roomAddress = "127.0.0.3";
  test::BattlePhone ann(anns);
  test::BattlePhone bob(bobs);
  ann.FindMatch();
  bob.FindMatch();
  EXPECT_EQ(opponent(ann), "Crowd");
  EXPECT_EQ(opponent(bob), "Crowd");

  // A household: two phones behind one router.
  test::PhoneSetup cats = test::Duellist(server, 3);
  test::PhoneSetup dans = test::Duellist(server, 5);
  cats.roomAddress = dans.roomAddress = "127.0.0.4";
  test::BattlePhone cat(cats);
  test::BattlePhone dan(dans);
  StartTogether(cat, dan);
  Settle(cat, dan);
  EXPECT_TRUE(cat.Shows(dan.Name()) && dan.Shows(cat.Name()));
}

TEST(ManyBattles, HonestPhonesMeetAndPlayWhileASquatterHoldsAllOfItsAddresssPlaces) {
  test::TestServer server{test::TestServer::Storage::Built};
  // Each in a waiting room under a mode's name, silent: far more than a household has searching at once.
  const test::Crowd squatter(server.Port(), server.Options().roomPeersPerAddress, test::Crowd::Seats::Waiting,
                             "127.0.0.9");
  squatter.AwaitAll();

  const auto from = [&](std::uint64_t seed, const char* address) {
    test::PhoneSetup setup = test::Duellist(server, seed);
    setup.roomAddress = address;
    return setup;
  };
  test::BattlePhone ann(from(1, "127.0.0.2"));
  test::BattlePhone bob(from(2, "127.0.0.3"));
  StartTogether(ann, bob);
  Settle(ann, bob);
  EXPECT_TRUE(ann.Shows(bob.Name()) && bob.Shows(ann.Name()));

  // A household: two phones behind one router, which meet each other.
  test::BattlePhone cat(from(3, "127.0.0.4"));
  test::BattlePhone dan(from(5, "127.0.0.4"));
  StartTogether(cat, dan);
  Settle(dan, cat);
  EXPECT_TRUE(cat.Shows(dan.Name()) && dan.Shows(cat.Name()));
  // Nobody was kept waiting by it, so it was judged for nothing and holds its places still.
  EXPECT_EQ(squatter.Held(), server.Options().roomPeersPerAddress);
  EXPECT_EQ(squatter.Dropped(), 0U);
}

}  // namespace
}  // namespace sonarra
