/*
 * Covers the scene tree and its clock: life cycle calls, loading, pausing, errors, reparenting,
 * pooling and line casts. Recorder components append each call they get to a shared log, and Take
 * empties that log so that the next check sees new entries only. Ref handles show when an object
 * is really gone, as they turn false once it is destroyed. Most changes are followed by a step,
 * because starts and destruction belong to the frame.
 */
#include <gmock/gmock.h>

#include "engine/frame_time.h"
#include "engine/scene/collider.h"
#include "engine/scene/object_pool.h"
#include "support/blank_phone.h"

namespace test {
namespace {

using engine::Node;
using engine::Ref;
using engine::Scenes;
using engine::Vec2;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct Recorder : engine::Component {
  Recorder(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}

  void Awake() override { calls.push_back(name + " awake"); }
  void OnEnable() override { calls.push_back(name + " enable"); }
  void Start() override { calls.push_back(name + " start"); }
  // Counted instead of logged, so that the log stays the same however many frames a test runs.
  void Update() override { ++updates; }
  void OnDisable() override { calls.push_back(name + " disable"); }
  void OnDestroy() override { calls.push_back(name + " destroy"); }
  void OnApplicationPause(bool paused) override { calls.push_back(name + (paused ? " pause" : " resume")); }

  Calls& calls;
  std::string name;
  int updates = 0;
};

struct Log {
  Calls calls;
  // Returns the entries and leaves an empty log behind in one move.
  Calls Take() { return std::exchange(calls, {}); }
};

// The log comes first, as the recorders write to it while the phone is being destroyed.
struct Scene : Log, BlankPhone {};

TEST_F(Scene, ComponentsGoThroughTheirLifeCycleOnce) {
  // The parent starts out inactive, so nothing is called while the tree is still being built.
  Node& node = AddNode("Parent", false);
  const Ref<Recorder> a = node.Add<Recorder>(calls, "a");
  node.AddChild("Child").Add<Recorder>(calls, "b");
  node.AddChild("Hidden", false).Add<Recorder>(calls, "never");

  node.SetActive(true);
  phone.Step();
  // Each phase goes through the whole tree, parent first, before the next begins. The hidden child
  // gets no call here, nor later when the tree is destroyed.
  EXPECT_THAT(Take(), ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start"));

  node.SetActive(false);
  node.SetActive(true);
  phone.Step();
  // No second awake or start: those happen once in a life, while enable and disable follow each
  // change.
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
  EXPECT_EQ(a->updates, 2);

  node.Destroy();
  // Destroy only marks the node; the component stays usable until the frame that follows.
  EXPECT_TRUE(a);
  phone.Step();
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(a);
}

TEST_F(Scene, ABackgroundLoadWaitsToBeAllowedAndKeptNodesSurviveIt) {
  const Ref<Node> plain = AddNode();
  const Ref<Node> kept = AddNode();
  kept->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync(0);
  load->AllowActivation(false);
  phone.Wait(1);
  // The load stops at 0.9 until activation is allowed, and the old scene stays alive meanwhile.
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(plain);

  load->AllowActivation(true);
  phone.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(plain);
  EXPECT_TRUE(kept);
}

TEST_F(Scene, PausedTimeCountsAsNoneAndOnlySystemNodesRunUnderACover) {
  const auto& game = AddNode().Add<Recorder>(calls, "game");
  const auto& system = Scenes::SystemRoot().AddChild("Ad").Add<Recorder>(calls, "system");
  phone.Step();
  Take();
  const double before = engine::Time::Now();

  phone.Pause();
  // These 100 seconds must not appear in the game's clock, which may move by less than three
  // frames over the whole test.
  phone.Step(100);
  phone.Resume();
  phone.App().Cover();
  phone.Wait(1);
  phone.App().Uncover();
  phone.Step();

  // A pause and a cover look the same to the game. The node under the system root is told of
  // neither.
  EXPECT_THAT(Take(), ElementsAre("game pause", "game resume", "game pause", "game resume"));
  EXPECT_LT(engine::Time::Now() - before, 3 * Phone::kFrame);
  EXPECT_EQ(game.updates, 3);
  // Both run 3 frames outside the cover, and the 60 under it reach only the system node: 3 + 60 =
  // 63.
  EXPECT_EQ(system.updates, 63);
}

TEST_F(Scene, AnExceptionEndsOneCallAndNotTheFrame) {
  struct Thrower : engine::Component {
    void Start() override { throw std::runtime_error("broken"); }
  };
  AddNode().Add<Thrower>();
  const auto& next = AddNode().Add<Recorder>(calls, "next");
  phone.Step();
  // The component after the throwing one still gets its update in the same frame.
  EXPECT_EQ(next.updates, 1);
  EXPECT_THAT(phone.TakeFaults(), ElementsAre("broken"));
}

TEST_F(Scene, SmoothedTimeKeepsUpThroughJitterStallsAndLongUptime) {
  // Ten hours in one frame bring the clock to 36,000 s, where neighbouring floats lie about 4 ms
  // apart, too coarse for the limit below.
  phone.Step(10 * 3600);
  const double start = engine::Time::Now();
  double sum = 0;
  for (int frame = 0; frame < 5000; ++frame) {
    // Frames alternate between 19 and 14 ms, with a stall of 100 ms every 300th. The smoothed sum
    // may never be more than 8.1 ms off, so a stall has to be made up at once and not spread over
    // later frames.
    phone.Step(frame % 300 == 0 ? 0.1 : frame % 2 ? 0.014 : 0.019);
    sum += engine::Time::SmoothDelta();
    ASSERT_NEAR(sum, engine::Time::Now() - start, 0.0081);
  }
}

TEST_F(Scene, ClassWideValuesBelongToOneRun) {
  static engine::AppLocal<int> value{7};
  value = 1;
  // Creating a second phone makes its run the current one, where the value still has its initial
  // 7.
  Phone other{PhoneSetup::Blank()};
  EXPECT_EQ(*value, 7);
  // Called for its effect alone: it makes the first phone's run current again, and the 1 set there
  // is back.
  phone.App();
  EXPECT_EQ(*value, 1);
  phone.Restart();
  EXPECT_EQ(*value, 7);
}

TEST_F(Scene, ReparentingCanKeepTheWorldPlace) {
  Node& parent = AddNode();
  parent.SetPosition({2, 3});
  parent.SetScale(2);
  Node& child = parent.AddChild("Child");
  child.SetPosition({1, 1});
  child.Detach();
  // The offset is scaled by the old parent: (2, 3) + 2 * (1, 1) = (4, 5).
  EXPECT_EQ(child.Position(), Vec2(4, 5));
  EXPECT_EQ(child.Scale(), Vec2(2, 2));
  // A node cannot go below its own child, as that would close the tree into a loop.
  EXPECT_THROW(parent.SetParent(parent.AddChild("Inner")), std::logic_error);
}

TEST_F(Scene, PoolsReuseAndCopiesRebuild) {
  int built = 0;
  auto& pool = AddNode().Add<engine::ObjectPool>();
  pool.Register({"Spark", [&](Node&) { ++built; }}, 1);

  Node& first = pool.Spawn("Spark", {1, 2});
  EXPECT_EQ(first.WorldPosition(), Vec2(1, 2));
  engine::ObjectPool::Despawn(first);
  // The repeated call must do nothing. If the node were put back twice, the two spawns below would
  // both return it.
  engine::ObjectPool::Despawn(first);
  EXPECT_EQ(&pool.Spawn("Spark", {0, 0}), &first);
  EXPECT_NE(&pool.Spawn("Spark", {0, 0}), &first);
  EXPECT_EQ(first.Copy().Name(), "Spark");
  // Builds are the first node, the one spawned while that was in use, and the copy, which runs the
  // builder again.
  EXPECT_EQ(built, 3);
}

TEST_F(Scene, ALineCastFindsTheFirstEnabledBoxOfItsLayer) {
  const auto boxAt = [](float y, int layer) {
    Node& node = AddNode();
    node.SetY(y);
    return &node.Add<engine::BoxCollider>(layer, Vec2(2, 2));
  };
  auto* low = boxAt(-4, 256);
  auto* high = boxAt(0, 256);
  boxAt(3, 32);

  // The boxes reach 1 unit around their centre. From y = 5 the line meets the box at 3 first, but
  // that is on another layer, so the one at 0 wins.
  EXPECT_EQ(engine::BoxCollider::Linecast({0, 5}, {0, -5}, 256), high);
  // A line without length still finds the box it lies in.
  EXPECT_EQ(engine::BoxCollider::Linecast({0, -4}, {0, -4}, 256), low);
  EXPECT_EQ(engine::BoxCollider::Linecast({1.1f, 5}, {1.1f, -5}, 256), nullptr);
  high->SetActive(false);
  EXPECT_EQ(engine::BoxCollider::Linecast({0, 5}, {0, -5}, 256), low);
}

}  // namespace
}  // namespace test
