#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "battle/pvp_constant.h"
#include "battle/realtime.h"
#include "core/config/scene_id.h"
#include "support/battle.h"
#include "support/profiles.h"

namespace sonarra {
namespace {

// One honest player on a slow link searches again and again, each time with a song it never had, against honest
// players on fast links from addresses of their own. Both sides drive their rooms as the game does. Whatever the slow
// one's song or the other side does to it, it is served every time.
//
// The server times pairs by the real clock, so each search's lobby runs in real time, as on a device; the rest, songs
// included, runs far ahead of it.

constexpr double kSongSeconds = 100;
constexpr const char* kFailed = "Matching Failed";

class SlowLinks;

struct Sequence {
  const char* name;
  void (SlowLinks::*search)(int search);

  friend void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }
};

class SlowLinks : public testing::TestWithParam<Sequence> {
 protected:
  test::PhoneSetup From(std::uint64_t seed, const std::string& address) {
    test::PhoneSetup setup = test::Duellist(server, seed);
    setup.roomAddress = address;
    return setup;
  }

  void NextSearch() {
    fast.reset();
    slow.ForgetSongs();
  }

  // A fresh player on a fast link, from an address of its own, on its Battle tab and in step with the slow one.
  test::BattlePhone& Newcomer() {
    fast.reset();
    ++m_newcomers;
    fast.emplace(From(10 + m_newcomers, fmt::format("127.0.0.{}", 10 + m_newcomers)));
    fast->Link(slow);
    return *fast;
  }

  void Search() {
    slow.Tap("Find match");
    slow.WaitUntil([&] { return slow.InRoom() || slow.Shows(kFailed); }, 5);
    ASSERT_FALSE(slow.Shows(kFailed)) << "refused at connection";
  }

  static std::string OpponentOf(test::BattlePhone& phone) {
    if (!phone.InRoom()) return "";
    const auto opponent = Realtime::Opponent();
    return opponent ? opponent->NickName : "";
  }

  void Meets(test::BattlePhone& other) {
    ASSERT_EQ(OpponentOf(slow), other.Name()) << "passed over";
    ASSERT_EQ(OpponentOf(other), slow.Name());
  }

  // Otherwise the song came too soon for the sequence to be the one meant.
  void StillLoading() { ASSERT_FALSE(slow.SaidReady()) << "its song came too soon for this case"; }

  // The slow one joins `master`, whose countdown ends and which starts without it.
  void JoinAMasterThatStarts(test::BattlePhone& master) {
    master.FindMatch();
    ASSERT_NO_FATAL_FAILURE(Search());
    ASSERT_NO_FATAL_FAILURE(Meets(master));
    ASSERT_TRUE(
        slow.AwaitInRealTime([&] { return master.Scene() == SceneID::MainGame; }, PvPConstant::TIME_OUT_DURATION));
  }

  // The slow one makes the room and `joiner` joins it; at the slow one's countdown the joiner's battle starts.
  void StartsWithoutItsSong(test::BattlePhone& joiner) {
    ASSERT_NO_FATAL_FAILURE(Search());
    joiner.FindMatch();
    ASSERT_NO_FATAL_FAILURE(Meets(joiner));
    ASSERT_TRUE(
        slow.AwaitInRealTime([&] { return joiner.Scene() == SceneID::MainGame; }, PvPConstant::TIME_OUT_DURATION));
    ASSERT_FALSE(joiner.Shows(kFailed));
  }

  // Its song still coming, it taps Cancel and is out of the room.
  void GivesUpOnItsSong() {
    ASSERT_NO_FATAL_FAILURE(StillLoading());
    slow.Tap("Cancel");
    slow.Wait(0.5);
    EXPECT_FALSE(slow.InRoom());
  }

  void WaitInRealTime(double seconds) {
    slow.AwaitInRealTime([] { return false; }, seconds);
  }

  // Neither dropped nor refused while its song comes, it starts once the song is in, and plays.
  void PlaysOnceItsSongIsIn() {
    const auto startedOrGone = [&] { return slow.Scene() == SceneID::MainGame || !slow.InRoom(); };
    ASSERT_TRUE(slow.Await(startedOrGone, slow.songSeconds + 5)) << "never started";
    ASSERT_EQ(slow.Scene(), SceneID::MainGame) << "dropped while its song was coming";
    slow.WaitForSong();
    slow.Finish(200);
  }

 public:
  // The master's countdown ends and it starts without the slow one, plays a short run, waits for a score that never
  // comes and leaves; the slow one's song comes after all that.
  void JoinsAMasterWhoStartsWithoutIt(int /*search*/) {
    test::BattlePhone& master = Newcomer();
    ASSERT_NO_FATAL_FAILURE(JoinAMasterThatStarts(master));
    master.WaitForSong();
    master.Wait(5);
    master.Finish(300);
    master.WaitUntil([&] { return !master.InRoom(); }, PvPConstant::TIME_OUT_DURATION + 2);
    ASSERT_NO_FATAL_FAILURE(StillLoading());
    ASSERT_NO_FATAL_FAILURE(PlaysOnceItsSongIsIn());
  }

  // A player joins it, ready at once. At its countdown the slow one starts it, its own song still coming; the joiner
  // plays a short run, waits for a score that never comes and leaves, and the slow one plays once its song is in.
  void StartsAJoinerAndComesLate(int /*search*/) {
    test::BattlePhone& joiner = Newcomer();
    ASSERT_NO_FATAL_FAILURE(StartsWithoutItsSong(joiner));
    joiner.WaitForSong();
    joiner.Wait(5);
    joiner.Finish(300);
    joiner.WaitUntil([&] { return !joiner.InRoom(); }, PvPConstant::TIME_OUT_DURATION + 2);
    ASSERT_NO_FATAL_FAILURE(StillLoading());
    ASSERT_NO_FATAL_FAILURE(PlaysOnceItsSongIsIn());
  }

  // The player it joined cancels, or its link drops, while the slow one's song is coming; the slow one stays.
  void JoinsAPlayerWhoLeaves(int search) {
    test::BattlePhone& master = Newcomer();
    master.FindMatch();
    ASSERT_NO_FATAL_FAILURE(Search());
    ASSERT_NO_FATAL_FAILURE(Meets(master));
    WaitInRealTime(5);
    if (search == 2) {
      master.App();
      Realtime::Client().Disconnect();
    } else {
      master.Tap("Cancel");
    }
    master.WaitUntil([&] { return !master.InRoom(); }, 1);
    ASSERT_NO_FATAL_FAILURE(StillLoading());
    ASSERT_NO_FATAL_FAILURE(PlaysOnceItsSongIsIn());
  }

  // Started by its master at the countdown, it taps Cancel 20 s later, its song still coming.
  void JoinsAndGivesUpWaiting(int /*search*/) {
    test::BattlePhone& master = Newcomer();
    ASSERT_NO_FATAL_FAILURE(JoinAMasterThatStarts(master));
    slow.Wait(20);
    ASSERT_NO_FATAL_FAILURE(GivesUpOnItsSong());
  }

  // At its countdown it starts the player beside it, its own song still coming, and taps Cancel 20 s later; the joiner
  // plays its battle through without it.
  void CreatesAndGivesUpWaiting(int /*search*/) {
    test::BattlePhone& joiner = Newcomer();
    ASSERT_NO_FATAL_FAILURE(StartsWithoutItsSong(joiner));
    slow.Wait(20);
    ASSERT_NO_FATAL_FAILURE(GivesUpOnItsSong());
    ASSERT_EQ(joiner.Scene(), SceneID::MainGame);
    joiner.Finish(300);
    joiner.WaitFor("VICTORY", PvPConstant::TIME_OUT_DURATION);
  }

  // The master it joins raises its start at once and leaves a second later; alone, its song still coming, the slow one
  // taps Cancel 20 s after joining. One address does this to it every time.
  void JoinsAMasterWhoStartsAndLeavesAtOnce(int /*search*/) {
    std::optional<test::Rival> master{std::in_place, server, test::kFirstLockedSong};
    ASSERT_NO_FATAL_FAILURE(Search());
    ASSERT_EQ(OpponentOf(slow), test::Rival::kName);
    master->StartBattle();
    WaitInRealTime(1);
    master.reset();
    WaitInRealTime(19);
    ASSERT_NO_FATAL_FAILURE(GivesUpOnItsSong());
  }

  // Half a second after being matched, joining or joined, the slow one cancels.
  void ChangesItsMind(int search) {
    test::BattlePhone& other = Newcomer();
    if (search == 2) {
      ASSERT_NO_FATAL_FAILURE(Search());
      other.FindMatch();
    } else {
      other.FindMatch();
      ASSERT_NO_FATAL_FAILURE(Search());
    }
    ASSERT_NO_FATAL_FAILURE(Meets(other));
    WaitInRealTime(0.5);
    if (search == 3) {
      slow.Press(engine::Key::Back);
    } else {
      slow.Tap("Cancel");
    }
    slow.Wait(0.1);
    EXPECT_FALSE(slow.InRoom());
    EXPECT_FALSE(slow.Shows(kFailed));
    EXPECT_TRUE(slow.CanTap("Find match"));
  }

  test::TestServer server{test::TestServer::Storage::Built};
  test::SlowPhone slow{From(1, "127.0.0.2"), server, kSongSeconds};
  std::optional<test::BattlePhone> fast;

 private:
  int m_newcomers = 0;
};

TEST_P(SlowLinks, AreServedSearchAfterSearch) {
  for (int search = 1; search <= 3; ++search) {
    SCOPED_TRACE(fmt::format("search {}", search));
    NextSearch();
    (this->*GetParam().search)(search);
    if (HasFatalFailure()) return;
  }

  // Then it meets a player who waits, and, left alone, the next one to come.
  SCOPED_TRACE("search 4");
  NextSearch();
  test::BattlePhone& waiting = Newcomer();
  waiting.FindMatch();
  ASSERT_NO_FATAL_FAILURE(Search());
  ASSERT_NO_FATAL_FAILURE(Meets(waiting));
  waiting.Tap("Cancel");
  test::BattlePhone& joiner = Newcomer();
  joiner.FindMatch();
  EXPECT_NO_FATAL_FAILURE(Meets(joiner));
}

INSTANTIATE_TEST_SUITE_P(Sequences, SlowLinks,
                         testing::Values(Sequence{"SlowJoiner", &SlowLinks::JoinsAMasterWhoStartsWithoutIt},
                                         Sequence{"SlowCreator", &SlowLinks::StartsAJoinerAndComesLate},
                                         Sequence{"Newcomer", &SlowLinks::JoinsAPlayerWhoLeaves},
                                         Sequence{"ChangedMind", &SlowLinks::ChangesItsMind},
                                         Sequence{"RushedJoiner", &SlowLinks::JoinsAMasterWhoStartsAndLeavesAtOnce},
                                         Sequence{"JoinerGivesUp", &SlowLinks::JoinsAndGivesUpWaiting},
                                         Sequence{"CreatorGivesUp", &SlowLinks::CreatesAndGivesUpWaiting}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sonarra
