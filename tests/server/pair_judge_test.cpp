#include "server/rooms/pair_judge.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/pvp_constant.h"
#include "server/rooms/room_registry.h"

namespace server {
namespace {

using namespace std::chrono_literals;
namespace protocol = rooms::protocol;
using sonarra::PvPConstant;
using PeerId = RoomRegistry::PeerId;

AddressGroup Address(const std::string& text) {
  in_addr address{};
  inet_pton(AF_INET, text.c_str(), &address);
  return GroupOf(address);
}

// The rooms on a clock of the test's own, with each peer's address and whom it met.
class JudgedRooms {
 public:
  PeerId Arrive(const std::string& address) {
    const PeerId peer = m_next++;
    m_addresses[peer] = Address(address);
    EXPECT_TRUE(m_registry.Handle(peer, protocol::Join{protocol::JoinMode::JoinOrCreate,
                                                       "Amateur",
                                                       {.MaxPlayers = 2},
                                                       std::to_string(peer),
                                                       {{PvPConstant::CustomPlayer_IsReady, false}}}));
    return peer;
  }
  // Made closed, as many of one address's rooms are, and then opened.
  PeerId Sit(const std::string& address) {
    const PeerId peer = m_next++;
    m_addresses[peer] = Address(address);
    EXPECT_TRUE(m_registry.Handle(
        peer,
        protocol::Join{
            protocol::JoinMode::Create, "Amateur", {.IsOpen = false, .MaxPlayers = 2}, std::to_string(peer), {}}));
    m_opening.push_back(peer);
    return peer;
  }
  void OpenAll() {
    for (const PeerId peer : std::exchange(m_opening, {})) {
      EXPECT_TRUE(m_registry.Handle(peer, protocol::RoomAccess{true, true}));
    }
  }
  void Ready(PeerId peer, bool ready = true) { Say(peer, PvPConstant::CustomPlayer_IsReady, ready); }
  void Say(PeerId peer, const char* key, const rooms::Value& value) {
    EXPECT_TRUE(m_registry.Handle(peer, protocol::SetPlayerProperties{{{key, value}}}));
  }
  // As a master does, whoever is ready.
  void Start(PeerId peer) {
    EXPECT_TRUE(m_registry.Handle(peer, protocol::RoomAccess{false, false}));
    EXPECT_TRUE(m_registry.Handle(peer, protocol::RaiseEvent{PvPConstant::EventCode_LoadLevel, {}, {}}));
  }
  void Leave(PeerId peer) { m_registry.Remove(peer); }
  void Pass(PairJudge::Clock::duration time) {
    m_now += time;
    m_registry.Sweep();
  }
  // Whom `peer` found on joining, or 0.
  PeerId Found(PeerId peer) const { return m_found.contains(peer) ? m_found.at(peer) : 0; }
  bool Refused(const std::string& address) { return m_judge.Refused(Address(address)); }
  int Blames(const std::string& address) { return m_judge.Blames(Address(address)); }

  // `first` waits, loaded, and `second` comes and finds it.
  std::pair<PeerId, PeerId> Meet(const std::string& first, const std::string& second) {
    const PeerId one = Arrive(first);
    Ready(one);
    const PeerId other = Arrive(second);
    EXPECT_EQ(Found(other), one);
    return {one, other};
  }

  // An honest pair that meets, loads, and plays.
  void Play(const std::string& first, const std::string& second, PairJudge::Clock::duration load = 2s) {
    const auto [one, other] = Meet(first, second);
    Pass(load);
    Ready(other);
    Start(one);
    Pass(60s);
    Leave(one);
    Leave(other);
  }

 private:
  PairJudge::Clock::time_point m_now{};
  PairJudge m_judge{{}, [this] { return m_now; }};
  PeerId m_next = 1;
  std::map<PeerId, AddressGroup> m_addresses;
  std::map<PeerId, PeerId> m_found;
  std::vector<PeerId> m_opening;
  RoomRegistry m_registry{[this](PeerId peer, const protocol::Notice& notice) {
                            const auto* joined = std::get_if<protocol::Joined>(&notice);
                            if (joined && joined->State.Players.size() > 1) {
                              m_found[peer] = std::stoul(joined->State.Players.front().NickName);
                            }
                          },
                          [this](PeerId peer) { return m_addresses.at(peer); }, m_judge, RoomRegistry::Rules{}};
};

class Judged : public testing::Test, public JudgedRooms {};

TEST_F(Judged, NoHonestPlayerIsBlamedTwice) {
  const std::vector<std::pair<const char*, std::function<void(JudgedRooms&)>>> cases{
      {"a slow link, met while loading its song for 25 s, again and again",
       [](JudgedRooms& t) {
         for (int i = 0; i < 10; ++i) t.Play(fmt::format("127.0.1.{}", i), "127.0.0.9", 25s);
       }},
      {"a slow link, started at the countdown's end and ready only after it",
       [](JudgedRooms& t) {
         for (int i = 0; i < 10; ++i) {
           const PeerId master = t.Arrive(fmt::format("127.0.1.{}", i));
           t.Ready(master);
           t.Pass(25s);
           const PeerId slow = t.Arrive("127.0.0.9");
           t.Pass(5s);
           t.Start(master);
           t.Pass(50s);
           t.Ready(slow);
           t.Say(slow, PvPConstant::CustomPlayer_Score, 10);
           t.Pass(60s);
           t.Leave(slow);
           t.Leave(master);
         }
       }},
      {"a song that fails to load once",
       [](JudgedRooms& t) {
         const auto [master, failed] = t.Meet("127.0.1.1", "127.0.0.9");
         t.Leave(failed);
         t.Leave(master);
         t.Play("127.0.1.2", "127.0.0.9");
         t.Play("127.0.0.9", "127.0.1.3");
       }},
      {"a household of twelve searching at once, meeting each other and others",
       [](JudgedRooms& t) {
         std::vector<PeerId> household;
         for (int i = 0; i < 12; ++i) {
           household.push_back(t.Arrive("127.0.0.9"));
           t.Ready(household.back());
         }
         // Six rooms for twelve: each found its elder.
         for (int i = 1; i < 12; i += 2) EXPECT_EQ(t.Found(household[i]), household[i - 1]);
         for (int i = 0; i < 12; i += 2) t.Start(household[i]);
         t.Pass(60s);
         for (const PeerId peer : household) t.Leave(peer);
         for (int i = 0; i < 12; ++i) t.Play(fmt::format("127.0.1.{}", i), "127.0.0.9");
       }},
      {"a household whose members meet and part before starting, again and again",
       [](JudgedRooms& t) {
         for (int i = 0; i < 6; ++i) {
           const auto [one, other] = t.Meet("127.0.0.9", "127.0.0.9");
           t.Leave(other);
           t.Leave(one);
         }
       }},
      {"a pair that re-duels for an hour, then parts",
       [](JudgedRooms& t) {
         const auto [one, other] = t.Meet("127.0.0.9", "127.0.1.1");
         t.Ready(other);
         t.Start(one);
         for (int i = 0; i < 40; ++i) {
           t.Pass(90s);
           for (const PeerId peer : {one, other}) {
             t.Ready(peer, false);
             t.Say(peer, PvPConstant::CustomPlayer_IsReduel, true);
           }
           t.Ready(other);
           t.Ready(one);
           t.Start(one);
         }
         t.Leave(other);
         t.Pass(90s);
         t.Leave(one);
       }},
      {"a player captured by a silent master, again and again",
       [](JudgedRooms& t) {
         for (int i = 0; i < 6; ++i) {
           const PeerId squatter = t.Arrive(fmt::format("127.0.1.{}", i));
           const PeerId captured = t.Arrive("127.0.0.9");
           EXPECT_EQ(t.Found(captured), squatter);
           t.Pass(2s);
           t.Ready(captured);
           t.Pass(33s);
           t.Leave(captured);
           t.Leave(squatter);
         }
       }},
  };
  for (const auto& [name, play] : cases) {
    SCOPED_TRACE(name);
    JudgedRooms fresh;
    play(fresh);
    EXPECT_FALSE(fresh.Refused("127.0.0.9"));
    EXPECT_LE(fresh.Blames("127.0.0.9"), 1);
  }
}

TEST_F(Judged, AnAddressThatKeepsBreakingPairsIsRefusedForAWhile) {
  constexpr const char* kSquatter = "127.0.0.66";
  int visitors = 0;
  // Its peer waits and never says ready, nor starts: each visitor gives up after 35 s.
  const auto sit = [&] {
    const PeerId squatter = Arrive(kSquatter);
    const PeerId visitor = Arrive(fmt::format("127.0.1.{}", ++visitors));
    EXPECT_EQ(Found(visitor), squatter);
    Pass(2s);
    Ready(visitor);
    Pass(33s);
    Leave(visitor);
    Leave(squatter);
  };
  sit();
  EXPECT_FALSE(Refused(kSquatter));
  sit();
  EXPECT_TRUE(Refused(kSquatter));
  EXPECT_EQ(Blames("127.0.1.1") + Blames("127.0.1.2"), 0);
  Pass(9min);
  EXPECT_TRUE(Refused(kSquatter));
  Pass(1min);
  EXPECT_FALSE(Refused(kSquatter));

  // Beside a master that starts at its countdown's end, a joiner that never speaks is blamed within a minute.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Refused(kSquatter));
    const PeerId master = Arrive(fmt::format("127.0.2.{}", i));
    Ready(master);
    Arrive(kSquatter);
    Pass(28s);
    Start(master);
    Pass(61s);
  }
  EXPECT_TRUE(Refused(kSquatter));
}

TEST_F(Judged, ANameJoinPassesOverRoomsThatNoGameWouldKeepWaiting) {
  // An address with far more places unstarted than a household has searching does not take an honest player's room,
  std::vector<PeerId> crowd;
  for (int i = 0; i < 17; ++i) crowd.push_back(Sit("127.0.0.66"));
  const PeerId ann = Arrive("127.0.1.1");
  crowd.push_back(Arrive("127.0.0.66"));
  EXPECT_EQ(Found(crowd.back()), 0U);
  EXPECT_EQ(Found(Arrive("127.0.1.2")), ann);
  // nor are its waiting rooms taken.
  OpenAll();
  crowd.push_back(Arrive("127.0.1.3"));
  EXPECT_EQ(Found(crowd.back()), 0U);
  for (const PeerId peer : crowd) Leave(peer);

  // A room that has waited longer than a lobby's countdown, the game would have closed.
  const PeerId old = Arrive("127.0.1.4");
  EXPECT_EQ(Found(old), 0U);
  Pass(41s);
  const PeerId cat = Arrive("127.0.1.5");
  EXPECT_EQ(Found(cat), 0U);
  EXPECT_EQ(Found(Arrive("127.0.1.11")), cat);
  Leave(old);

  // Of two that wait, the one whose address has broken no pair comes first, however young.
  const PeerId blamed = Arrive("127.0.1.6");
  const PeerId visitor = Arrive("127.0.1.7");
  const PeerId dan = Arrive("127.0.1.8");
  EXPECT_EQ(Found(visitor), blamed);
  EXPECT_EQ(Found(dan), 0U);
  Ready(visitor);
  Leave(visitor);
  EXPECT_EQ(Blames("127.0.1.6"), 1);
  EXPECT_EQ(Found(Arrive("127.0.1.9")), dan);
  EXPECT_EQ(Found(Arrive("127.0.1.10")), blamed);
}

}  // namespace
}  // namespace server
