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
  // `first` leaves, and `second` `after` that.
  void LeaveInTurn(PeerId first, PairJudge::Clock::duration after, PeerId second) {
    Leave(first);
    Pass(after);
    Leave(second);
  }
  void Pass(PairJudge::Clock::duration time) {
    m_now += time;
    m_judge.Forget();
  }
  // Whom `peer` found on joining, or 0.
  PeerId Found(PeerId peer) const { return m_found.contains(peer) ? m_found.at(peer) : 0; }
  bool Refused(const std::string& address) { return m_judge.Refused(Address(address)); }
  double Blames(const std::string& address) { return m_judge.Blames(Address(address)); }
  const std::vector<std::string>& Log() const { return m_log; }

  // `first` waits, loaded, and `second` comes `after` that and finds it.
  std::pair<PeerId, PeerId> Meet(const std::string& first, const std::string& second,
                                 PairJudge::Clock::duration after = {}) {
    const PeerId one = Arrive(first);
    Ready(one);
    Pass(after);
    const PeerId other = Arrive(second);
    EXPECT_EQ(Found(other), one);
    return {one, other};
  }
  // `host` waits, its song still coming, and `guest` comes 3 s later, finds it and is ready at once.
  std::pair<PeerId, PeerId> Visit(const std::string& host, const std::string& guest) {
    const PeerId one = Arrive(host);
    Pass(3s);
    const PeerId other = Arrive(guest);
    EXPECT_EQ(Found(other), one);
    Ready(other);
    return {one, other};
  }

  // `master` waits, loaded, and `slow` finds it 5 s later, its song still coming; the master starts `after` that
  // without it, at its countdown's end unless told otherwise.
  std::pair<PeerId, PeerId> StartWithout(const std::string& master, const std::string& slow,
                                         PairJudge::Clock::duration after = 25s) {
    const auto pair = Meet(master, slow, 5s);
    Pass(after);
    Start(pair.first);
    return pair;
  }

  // As a master whose countdown has ended, before its own song is in: closed, with its start due.
  void Close(PeerId peer) { EXPECT_TRUE(m_registry.Handle(peer, protocol::RoomAccess{false, false})); }
  // Its song has come after its start: it says so, starts, and plays its battle through.
  void LoadAndPlay(PeerId peer) {
    Ready(peer);
    EXPECT_TRUE(m_registry.Handle(peer, protocol::RaiseEvent{PvPConstant::EventCode_LoadLevel, {}, {}}));
    Say(peer, PvPConstant::CustomPlayer_Score, 10);
    Pass(60s);
    Leave(peer);
  }
  // A player from `address` still meets one who waits, and is met while it waits.
  void StillMeets(const std::string& address) {
    const PeerId host = Arrive("127.0.3.1");
    Ready(host);
    const PeerId joiner = Arrive(address);
    EXPECT_EQ(Found(joiner), host);
    const PeerId waiter = Arrive(address);
    const PeerId guest = Arrive("127.0.3.2");
    EXPECT_EQ(Found(guest), waiter);
    Pass(2s);
    for (const auto& [master, other] : {std::pair{host, joiner}, std::pair{waiter, guest}}) {
      Ready(master);
      Ready(other);
      Start(master);
    }
    Pass(60s);
    for (const PeerId peer : {host, joiner, waiter, guest}) Leave(peer);
  }

  // Two addresses that meet, both ready, and start at once: a credit to each.
  void Farm(const std::string& first, const std::string& second) {
    const auto [one, other] = Meet(first, second);
    Ready(other);
    Start(one);
    Leave(one);
    Leave(other);
  }
  // `first` waits and leaves as soon as `second` joins: a second's worth of a lobby.
  void Cancel(const std::string& first, const std::string& second) {
    const auto [one, other] = Meet(first, second);
    Leave(one);
    Leave(other);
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
  std::vector<std::string> m_log;
  PairJudge m_judge{{}, [this] { return m_now; }, [this](std::string_view line) { m_log.emplace_back(line); }};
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
  struct Case {
    const char* name;
    std::function<void(JudgedRooms&)> play;
    // What may be held against it: a song that fails once is a blame; a slow link is none.
    double mostBlames = 1;
  };
  const std::vector<Case> cases{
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
      {"a slow link, started at the countdown's end, ready 20 s into the battle, that plays it through and leaves "
       "after its master",
       [](JudgedRooms& t) {
         for (int i = 0; i < 10; ++i) {
           const auto [master, slow] = t.StartWithout(fmt::format("127.0.1.{}", i), "127.0.0.9");
           t.Pass(20s);
           t.Ready(slow);
           t.Say(slow, PvPConstant::CustomPlayer_Score, 10);
           t.Pass(40s);
           t.LeaveInTurn(master, 2s, slow);
         }
         t.StillMeets("127.0.0.9");
       },
       0},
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
         t.LeaveInTurn(other, 90s, one);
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
      {"a slow link that joins, is started at the countdown and is ready 100 s later, and again, for 600 s",
       [](JudgedRooms& t) {
         for (const auto song : {100s, 150s, 600s}) {
           const auto [master, slow] = t.StartWithout("127.0.1.1", "127.0.0.9");
           t.Pass(60s);
           t.Leave(master);
           t.Pass(song - 85s);
           t.LoadAndPlay(slow);
         }
         t.StillMeets("127.0.0.9");
       },
       0},
      {"a slow link that waits, is given up on by a ready player after 35 s, and plays the computer",
       [](JudgedRooms& t) {
         for (const auto song : {100s, 150s, 200s}) {
           const auto [slow, fast] = t.Visit("127.0.0.9", "127.0.1.1");
           t.Pass(27s);
           t.Close(slow);
           t.Pass(8s);
           t.Leave(fast);
           t.Pass(song - 38s);
           t.LoadAndPlay(slow);
         }
         t.StillMeets("127.0.0.9");
       },
       0},
      {"a slow link left by a ready player who cancels, or whose link is lost, while its song comes",
       [](JudgedRooms& t) {
         for (const auto gone : {10s, 25s, 10s}) {
           const auto [master, slow] = t.Meet(fmt::format("127.0.1.{}", gone.count()), "127.0.0.9", 5s);
           t.Pass(gone);
           t.Leave(master);
           t.Pass(30s - gone);
           t.Close(slow);
           t.Pass(70s);
           t.LoadAndPlay(slow);
         }
         t.StillMeets("127.0.0.9");
       },
       0},
      {"a slow link that gives up on its song, started or due to start, with its opponent still there",
       [](JudgedRooms& t) {
         for (int i = 0; i < 3; ++i) {
           const auto [master, slow] = t.StartWithout(fmt::format("127.0.1.{}", i), "127.0.0.9");
           t.Pass(20s);
           t.LeaveInTurn(slow, 40s, master);
         }
         for (int i = 0; i < 3; ++i) {
           const auto [slow, fast] = t.Visit("127.0.0.9", fmt::format("127.0.2.{}", i));
           t.Pass(27s);
           t.Close(slow);
           t.Pass(1s);
           t.Leave(slow);
           t.Leave(fast);
         }
         t.StillMeets("127.0.0.9");
       },
       0},
      {"a player who battles every two minutes for half an hour, cancelling or failing a song now and then",
       [](JudgedRooms& t) {
         for (int i = 0; i < 15; ++i) {
           t.Play(fmt::format("127.0.1.{}", i), "127.0.0.9");
           if (i % 3 == 1) {
             const auto [master, cancels] = t.Meet(fmt::format("127.0.2.{}", i), "127.0.0.9");
             t.Pass(25s);
             t.Leave(cancels);
             t.Leave(master);
           } else if (i % 5 == 3) {
             const auto [master, fails] = t.Meet(fmt::format("127.0.2.{}", i), "127.0.0.9");
             t.Pass(15s);
             t.Leave(fails);
             t.Leave(master);
           }
           t.Pass(30s);
         }
         t.StillMeets("127.0.0.9");
       },
       0},
      {"a slow link whose master starts the moment it joins and leaves a second later, cancelled 20 s after joining",
       [](JudgedRooms& t) {
         for (int i = 0; i < 3; ++i) {
           const auto [master, slow] = t.StartWithout("127.0.1.1", "127.0.0.9", 0s);
           t.Pass(1s);
           t.LeaveInTurn(master, 19s, slow);
         }
         t.StillMeets("127.0.0.9");
       },
       0.1},
      {"a player who cancels half a second after being matched, joining or waiting, three times in ten minutes",
       [](JudgedRooms& t) {
         for (int i = 0; i < 3; ++i) {
           const bool joins = i != 1;
           const std::string other = fmt::format("127.0.1.{}", i);
           const auto [first, second] = t.Meet(joins ? other : "127.0.0.9", joins ? "127.0.0.9" : other, 2s);
           t.Pass(500ms);
           t.LeaveInTurn(joins ? second : first, 3min, joins ? first : second);
         }
         t.StillMeets("127.0.0.9");
       },
       0.1},
  };
  for (const auto& [name, play, mostBlames] : cases) {
    SCOPED_TRACE(name);
    JudgedRooms fresh;
    play(fresh);
    EXPECT_FALSE(fresh.Refused("127.0.0.9"));
    EXPECT_LE(fresh.Blames("127.0.0.9"), mostBlames);
    // Nor is anybody beside it refused, nor a word logged.
    EXPECT_EQ(fresh.Log(), std::vector<std::string>{});
  }
}

TEST(PairJudgeMemory, ABlameOrACreditCountsForTenMinutesWhereverInItsHalfMinuteItCame) {
  using Time = PairJudge::Clock::time_point;
  const AddressGroup address = Address("127.0.0.9");
  for (const bool credit : {false, true}) {
    for (const std::chrono::milliseconds into : {0ms, 15000ms, 29999ms}) {
      for (const auto& [after, counts] : {std::pair{9min + 30s, true}, std::pair{std::chrono::seconds(10min), false}}) {
        SCOPED_TRACE(fmt::format("a {} {} ms into its half-minute, {} s after", credit ? "credit" : "blame",
                                 into.count(), std::chrono::seconds(after).count()));
        // Two minutes into a five-minute stretch, so that coarser slots of time would forget it too soon.
        Time now{std::chrono::milliseconds(7min) + into};
        PairJudge judge({}, [&now] { return now; });
        if (credit) {
          judge.Credit(address);
        } else {
          judge.Blame(address);
        }
        const Time came = now;
        // A blame a minute later shows whether the credit still offsets it.
        if (credit) {
          now += 1min;
          judge.Blame(address);
        }
        now = came + after;
        const bool blameShows = credit ? !counts : counts;
        EXPECT_EQ(judge.Blames(address), blameShows ? 1 : 0);
      }
    }
  }

  struct Case {
    const char* name;
    Time first;
    PairJudge::Clock::duration every;
    int blames;
    bool refused;
  };
  const Case cases[] = {
      {"a whole blame every 10 min 30 s for an hour", Time{}, 10min + 30s, 6, false},
      {"two whole blames 9 min apart, the first 10 s before a round five minutes", Time{4min + 50s}, 9min, 2, true},
  };
  for (const auto& [name, first, every, blames, refused] : cases) {
    SCOPED_TRACE(name);
    Time now = first;
    std::vector<std::string> log;
    PairJudge judge(
        {}, [&now] { return now; }, [&log](std::string_view line) { log.emplace_back(line); });
    for (int i = 0; i < blames; ++i) {
      if (i > 0) now += every;
      judge.Blame(address);
    }
    EXPECT_EQ(judge.Refused(address), refused);
    EXPECT_EQ(log.size(), refused ? 1U : 0U);
    // Ten minutes after its last blame, with any refusal over, nothing of the address is kept.
    now += 10min;
    judge.Forget();
    EXPECT_EQ(judge.Remembered(), 0U);
  }
}

TEST_F(Judged, AnAddressThatKeepsBreakingPairsIsRefusedForAWhile) {
  constexpr const char* kSquatter = "127.0.0.66";
  int visitors = 0;
  // Its peer waits and never says ready, nor starts, or closes its room as a master about to start: each visitor gives
  // up after 35 s, and the squatter moves on to catch the next.
  const auto sit = [&](bool closes) {
    const PeerId squatter = Arrive(kSquatter);
    const PeerId visitor = Arrive(fmt::format("127.0.1.{}", ++visitors));
    EXPECT_EQ(Found(visitor), squatter);
    if (closes) Close(squatter);
    Pass(2s);
    Ready(visitor);
    Pass(33s);
    Leave(visitor);
    Leave(squatter);
  };
  sit(false);
  EXPECT_FALSE(Refused(kSquatter));
  sit(true);
  EXPECT_TRUE(Refused(kSquatter));
  EXPECT_EQ(Blames("127.0.1.1") + Blames("127.0.1.2"), 0);
  Pass(9min);
  EXPECT_TRUE(Refused(kSquatter));
  Pass(1min);
  EXPECT_FALSE(Refused(kSquatter));
  EXPECT_EQ(Log(), (std::vector<std::string>{"rooms: refusing 127.0.0.66 for 10 min, for 2.00 blames against 0 credits",
                                             "rooms: serving 127.0.0.66 again"}));

  // Beside a master that starts at its countdown's end, a joiner that never speaks is blamed when it moves on, however
  // long it sat in the room that the master left.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Refused(kSquatter));
    const PeerId master = Arrive(fmt::format("127.0.2.{}", i));
    Ready(master);
    const PeerId squatter = Arrive(kSquatter);
    Pass(28s);
    Start(master);
    Pass(61s);
    LeaveInTurn(master, 3min, squatter);
  }
  EXPECT_TRUE(Refused(kSquatter));
  EXPECT_EQ(Log().size(), 3U);
}

TEST_F(Judged, NeitherCheapCancelsNorFarmedCreditsLetASquatterHoldPlayersForLong) {
  constexpr const char* kSquatter = "127.0.0.66";
  constexpr const char* kAccomplice = "127.0.0.67";
  struct Case {
    const char* name;
    int credits;
    int cancelsAfterEach;  // a thirty-fifth each, made with its accomplice
    int held;              // honest players it holds before it is refused
  };
  const Case cases[] = {
      {"two credits, and 63 cancels after each player held", 2, 63, 2},
      {"70 credits, farmed in a minute", 70, 0, 7},
  };
  for (const auto& [name, credits, cancelsAfterEach, mostHeld] : cases) {
    SCOPED_TRACE(name);
    JudgedRooms t;
    for (int i = 0; i < credits; ++i) t.Farm(kSquatter, kAccomplice);
    int held = 0;
    for (int i = 0; i < 12 && !t.Refused(kSquatter); ++i) {
      // It sits ready and never starts, and its visitor waits its whole 35 s for a start.
      const PeerId squatter = t.Arrive(kSquatter);
      t.Ready(squatter);
      const PeerId visitor = t.Arrive(fmt::format("127.0.1.{}", i));
      held += t.Found(visitor) == squatter;
      t.Pass(2s);
      t.Ready(visitor);
      t.Pass(33s);
      t.Leave(visitor);
      t.Leave(squatter);
      for (int j = 0; j < cancelsAfterEach && !t.Refused(kSquatter); ++j) t.Cancel(kSquatter, kAccomplice);
    }
    EXPECT_TRUE(t.Refused(kSquatter));
    EXPECT_EQ(held, mostHeld);
  }

  // Slivers add up to whole blames exactly: beside one credit, 35 cancels and a whole blame are just what is tolerated.
  for (int i = 0; i < 35; ++i) Cancel(kSquatter, kAccomplice);
  EXPECT_EQ(Blames(kSquatter), 1);
  Farm(kSquatter, kAccomplice);
  EXPECT_EQ(Blames(kSquatter), 0);
  const PeerId squatter = Arrive(kSquatter);
  Ready(squatter);
  const PeerId visitor = Arrive("127.0.1.1");
  Pass(35s);
  Leave(visitor);
  Leave(squatter);
  EXPECT_EQ(Blames(kSquatter), 1);
  EXPECT_FALSE(Refused(kSquatter));
  Cancel(kSquatter, kAccomplice);
  EXPECT_TRUE(Refused(kSquatter));
}

TEST_F(Judged, AnAddressWithMorePlayersHoldingOthersUpThanAHouseholdHasSlowPhonesIsPassedOver) {
  static constexpr const char* kHousehold = "127.0.0.9";
  // Its players join ready masters and stay loading, while the masters wait or once they have started without them.
  for (const bool started : {false, true}) {
    SCOPED_TRACE(started ? "started without them" : "waited for");
    JudgedRooms t;
    int masters = 0;
    // Whether a player from the household finds the master who waits.
    const auto join = [&] {
      const PeerId master = t.Arrive(fmt::format("127.0.1.{}", ++masters));
      t.Ready(master);
      const PeerId slow = t.Arrive(kHousehold);
      const bool met = t.Found(slow) == master;
      if (met && started) t.Start(master);
      return std::pair{met, slow};
    };
    // A household with four phones loading at once is served,
    std::vector<PeerId> loading;
    for (int i = 0; i < 4; ++i) {
      const auto [met, slow] = join();
      EXPECT_TRUE(met) << "phone " << i + 1;
      loading.push_back(slow);
    }
    // but beyond that its joins get rooms of their own, which nobody else is given either.
    const auto [passedOver, alone] = join();
    EXPECT_FALSE(passedOver);
    EXPECT_NE(t.Found(t.Arrive("127.0.2.1")), alone);
    t.Leave(alone);
    // A phone whose song comes, or one that goes, takes a seat off the count.
    t.Ready(loading[0]);
    EXPECT_TRUE(join().first);
    t.Leave(loading[1]);
    t.Leave(t.Found(loading[1]));
    EXPECT_TRUE(join().first);
  }

  // Four of its phones at once, each beside a master of another address, hold nobody up:
  struct Case {
    const char* name;
    std::function<void(JudgedRooms&, const std::string& master)> part;
  };
  const std::vector<Case> cases{
      {"left alone once their masters have played and gone, whatever they owe",
       [](JudgedRooms& t, const std::string& master) {
         const auto [one, slow] = t.StartWithout(master, kHousehold);
         t.Pass(60s);
         t.Leave(one);
       }},
      {"started beside masters whose own songs are still coming",
       [](JudgedRooms& t, const std::string& master) {
         const PeerId one = t.Arrive(master);
         const PeerId slow = t.Arrive(kHousehold);
         EXPECT_EQ(t.Found(slow), one);
         t.Pass(30s);
         t.Start(one);
       }},
      {"not ready again yet when their opponents ask for a re-duel",
       [](JudgedRooms& t, const std::string& master) {
         const auto [one, other] = t.Meet(master, kHousehold);
         t.Ready(other);
         t.Start(one);
         t.Pass(60s);
         for (const PeerId peer : {one, other}) t.Ready(peer, false);
         t.Say(one, PvPConstant::CustomPlayer_IsReduel, true);
         t.Ready(one);
       }},
  };
  for (const auto& [name, part] : cases) {
    SCOPED_TRACE(name);
    JudgedRooms t;
    for (int i = 0; i < 4; ++i) part(t, fmt::format("127.0.1.{}", i));
    t.StillMeets(kHousehold);
  }
}

TEST_F(Judged, APairThatBreaksUpIsChargedToWhoeverBrokeItInTheTimeItCost) {
  struct Case {
    const char* name;
    // What was charged to the master's address and the joiner's.
    double master, joiner;
    std::function<void(JudgedRooms&, PeerId master, PeerId joiner)> part;
  };
  const std::vector<Case> cases{
      {"the joiner cancels at once", 0, 1.0 / 35,
       [](JudgedRooms& t, PeerId, PeerId joiner) {
         t.Pass(500ms);
         t.Leave(joiner);
       }},
      {"the joiner cancels after 14 s", 0, 0.4,
       [](JudgedRooms& t, PeerId, PeerId joiner) {
         t.Pass(14s);
         t.Leave(joiner);
       }},
      {"the ready master leaves after 14 s", 0.4, 0,
       [](JudgedRooms& t, PeerId master, PeerId) {
         t.Pass(14s);
         t.Leave(master);
       }},
      {"the ready master never starts", 1, 0,
       [](JudgedRooms& t, PeerId, PeerId joiner) {
         t.Pass(35s);
         t.Leave(joiner);
       }},
      {"the master, still loading, is given up on and then fails its song", 1, 0,
       [](JudgedRooms& t, PeerId master, PeerId joiner) {
         t.Ready(master, false);
         t.Pass(35s);
         t.LeaveInTurn(joiner, 20s, master);
       }},
      {"the master starts while the joiner is still loading, and the joiner gives up on its song while it plays", 0, 0,
       [](JudgedRooms& t, PeerId master, PeerId joiner) {
         t.Pass(25s);
         t.Start(master);
         t.Pass(20s);
         t.Leave(joiner);
       }},
      {"the master starts while the joiner is still loading and leaves 14 s later; the joiner then gives up", 0, 0.4,
       [](JudgedRooms& t, PeerId master, PeerId joiner) {
         t.Start(master);
         t.Pass(14s);
         t.LeaveInTurn(master, 20s, joiner);
       }},
      {"the master starts at its countdown's end while the joiner is still loading and leaves 10 s later; the joiner "
       "gives up 5 s after that",
       0, 10.0 / 35,
       [](JudgedRooms& t, PeerId master, PeerId joiner) {
         t.Pass(25s);
         t.Start(master);
         t.Pass(10s);
         t.LeaveInTurn(master, 5s, joiner);
       }},
      {"the master starts while the joiner is still loading, and the joiner moves on once it has gone", 0, 1,
       [](JudgedRooms& t, PeerId master, PeerId joiner) {
         t.Pass(25s);
         t.Start(master);
         t.Pass(60s);
         t.Leave(master);
         t.Leave(joiner);
       }},
      {"the master, still loading when its start is due, gives up on its song with the joiner waiting", 0, 0,
       [](JudgedRooms& t, PeerId master, PeerId) {
         t.Ready(master, false);
         t.Pass(26s);
         t.Close(master);
         t.Leave(master);
       }},
  };
  for (const auto& [name, master, joiner, part] : cases) {
    SCOPED_TRACE(name);
    JudgedRooms fresh;
    const auto [one, other] = fresh.Meet("127.0.1.1", "127.0.1.2", 5s);
    part(fresh, one, other);
    EXPECT_NEAR(fresh.Blames("127.0.1.1"), master, 1e-9);
    EXPECT_NEAR(fresh.Blames("127.0.1.2"), joiner, 1e-9);
  }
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
  const PeerId sitter = Arrive("127.0.1.6");
  const PeerId visitor = Arrive("127.0.1.7");
  EXPECT_EQ(Found(visitor), sitter);
  Ready(visitor);
  Pass(35s);
  Leave(visitor);
  Leave(sitter);
  EXPECT_EQ(Blames("127.0.1.6"), 1);
  const PeerId blamed = Arrive("127.0.1.6");
  const PeerId passer = Arrive("127.0.1.7");
  const PeerId dan = Arrive("127.0.1.8");
  EXPECT_EQ(Found(dan), 0U);
  Leave(passer);
  EXPECT_EQ(Found(Arrive("127.0.1.9")), dan);
  EXPECT_EQ(Found(Arrive("127.0.1.10")), blamed);
}

}  // namespace
}  // namespace server
