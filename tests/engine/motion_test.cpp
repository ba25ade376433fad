/*
 * Exercises what moves on from frame to frame: coroutines, futures, tweens, animator clips and
 * particles. The fixture offers one node with one component as the owner of the work, and the
 * phone advances the clocks at 60 frames a second. Routines and tasks report through pointers to
 * variables of the test. Many cases turn on lifetime: what hiding, killing, completing or
 * destroying does to work that is still under way.
 */
#include <gmock/gmock.h>

#include "engine/async/future.h"
#include "engine/async/worker.h"
#include "engine/frame_time.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "support/blank_phone.h"

namespace test {
namespace {

using engine::Routine;
using engine::Seconds;
using engine::Task;
using testing::ElementsAre;
using tween::Ease;

struct Motion : BlankPhone {
  engine::Node& node = AddNode();
  engine::Component& owner = node.Add<engine::Component>();
};

template <class Wait>
Routine Count(int* count, Wait wait) {
  while (true) {
    // Awaits a fresh copy each round, so that nothing a finished wait has stored can shorten the
    // next one. The loop has no end of its own and runs until its owner stops it.
    Wait next = wait;
    co_await next;
    ++*count;
  }
}

TEST_F(Motion, EachKindOfWaitFollowsItsOwnClock) {
  int frames = 0, ends = 0, game = 0, real = 0;
  owner.StartRoutine(Count(&frames, engine::NextFrame()));
  owner.StartRoutine(Count(&game, Seconds(0.2)));
  owner.StartRoutine(Count(&real, engine::RealSeconds(0.2)));
  owner.StartRoutine(Count(&ends, engine::EndOfFrame()));
  engine::Time::SetScale(0.5f);
  phone.Wait(2);
  // Two real seconds are 120 frames. At half scale they are 1 game second, or 5 waits of 0.2,
  // against 10 waits on the real clock.
  EXPECT_THAT((std::array{frames, ends, game, real}), ElementsAre(120, 120, 5, 10));
}

TEST_F(Motion, HidingStopsRoutinesAndOnlyDestructionStopsTasks) {
  int routine = 0, task = 0;
  owner.StartRoutine(Count(&routine, engine::NextFrame()));
  const auto handle = owner.StartTask(Count(&task, engine::NextFrame()));
  node.SetActive(false);
  // Showing the node again does not bring back the routine that hiding has ended, while the task
  // carries on and counts the next frame.
  node.SetActive(true);
  phone.Step();
  EXPECT_EQ(routine, 0);
  EXPECT_EQ(task, 1);

  node.Destroy();
  phone.Step();
  EXPECT_FALSE(handle.IsRunning());
}

Routine HideSelf(engine::Component* owner, std::string* trace) {
  const std::string local = "ran on to its next wait";
  co_await engine::NextFrame();
  // This stops the very routine that is running. Its frame must stay alive up to the next
  // co_await, because the following line still reads the local string from it.
  owner->SetActive(false);
  *trace = local;
  co_await engine::NextFrame();
  *trace = "ran past it";
}

TEST_F(Motion, ARoutineMayStopItself) {
  std::string trace;
  owner.StartRoutine(HideSelf(&owner, &trace));
  phone.Wait(0.1);
  EXPECT_EQ(trace, "ran on to its next wait");
}

Task<int> Doubled(engine::Future<int> answer) { co_return 2 * co_await answer; }

Task<> Store(engine::Future<int> answer, int* result) { *result = co_await Doubled(answer); }

TEST_F(Motion, ResultsAndErrorsTravelUpAndCancellingIsQuiet) {
  const engine::Future<int> good, bad, cancelled;
  int result = 0;
  // The copies share one state with the originals, so an answer set further down reaches the
  // waiting tasks.
  for (const auto& answer : {good, bad, cancelled}) owner.StartTask(Store(answer, &result));
  // 21 is computed on the worker and handed to the second function, which settles the future;
  // Doubled then makes it 42.
  engine::Worker::Run(
      engine::Worker::Lane::Decode, owner, [] { return 21; }, [good](int value) { good.SetResult(value); });
  bad.SetError(std::runtime_error("no answer"));
  cancelled.SetError(engine::Cancelled());
  phone.Step();
  EXPECT_EQ(result, 42);
  // The error passes through Doubled and Store and ends up among the faults. The cancelled task
  // leaves no entry, and neither of the two touches the result.
  EXPECT_THAT(phone.TakeFaults(), ElementsAre("no answer"));
}

TEST_F(Motion, ATweenStartsFromWhereItsDelayLeavesItAndEndsExactly) {
  int completed = 0;
  tween::MoveX(node, 10, 1).Delay(0.5f).Ease(Ease::Linear).OnComplete([&] { ++completed; });
  phone.Wait(0.25);
  node.SetX(6);
  phone.Wait(0.75);
  // The start is read when the delay ends, not when the tween is made: halfway from 6 to 10 is 8,
  // while a start at 0 would give 5.
  EXPECT_NEAR(node.Position().x, 8, 0.01);
  phone.Wait(1);
  EXPECT_EQ(node.Position().x, 10);
  EXPECT_EQ(completed, 1);
}

TEST_F(Motion, KillingLeavesATweenAndCompletingEndsIt) {
  int completed = 0;
  tween::MoveX(node, 10, 1).OnComplete([&] { ++completed; });
  // Killing leaves x where it is and skips the callback, whereas completing jumps to the end value
  // and calls it.
  tween::Kill(node);
  tween::MoveY(node, 5, 1).OnComplete([&] { ++completed; });
  tween::Complete(node);
  tween::DelayedCall(owner, 0.5f, [&] { completed += 100; });
  EXPECT_EQ(node.Position(), engine::Vec2(0, 5));
  node.Destroy();
  phone.Wait(2);
  // One comes from the completed move. The delayed call would have added 100 but went with its
  // owner.
  EXPECT_EQ(completed, 1);
}

TEST_F(Motion, ASequenceKeepsItsOrderThroughLoopsAndLongFrames) {
  std::vector<float> seen;
  // Join runs beside the move before it, so one round takes 0.2 + 0.1 + 0.2 = 0.5 s and both
  // rounds take 1 s.
  const tween::Tween sequence = tween::Sequence(node)
                                    .Append(tween::MoveX(node, 1, 0.2f))
                                    .Join(tween::MoveY(node, 3, 0.1f))
                                    .AppendCallback([&] { seen.push_back(node.Position().x); })
                                    .AppendInterval(0.1f)
                                    .Append(tween::MoveX(node, 2, 0.2f))
                                    .Loops(2);
  // The first long frame passes the whole first round and ends 0.1 s into the second. The callback
  // must still see x at exactly 1, so the steps are played in order rather than skipped.
  phone.Step(0.6);
  phone.Step(0.6);
  EXPECT_THAT(seen, ElementsAre(1, 1));
  EXPECT_EQ(node.Position(), engine::Vec2(2, 3));
  EXPECT_FALSE(sequence.IsActive());

  // With Yoyo, two loops are one way there and one way back, which ends at the original scale
  // after 1 s.
  tween::Scale(node, 2, 0.5f).Loops(2, tween::Loop::Yoyo);
  phone.Wait(0.5);
  EXPECT_NEAR(node.Scale().x, 2, 0.001);
  phone.Wait(0.6);
  EXPECT_EQ(node.Scale().x, 1);
}

TEST_F(Motion, AnAnimatorRunsOneClipIntoTheNext) {
  using Property = engine::AnimationCurve::Property;
  auto& animator = node.Add<engine::Animator>();
  animator.AddClip("Jump", {false, {{node, Property::Y, {{0, 0}, {1, 4, Ease::Linear}}}}});
  animator.AddClip("Idle", {true, {{node, Property::X, {{0, 0}, {1, 1}}}}});
  EXPECT_FALSE(animator.Play("Dance"));
  // The second name is the clip to go on with once the first has ended. Jump does not repeat, so y
  // stays at 4, while Idle repeats and keeps the animator playing.
  animator.Play("Jump", "Idle");
  phone.Wait(0.5);
  EXPECT_NEAR(node.Position().y, 2, 0.01);
  phone.Wait(5);
  EXPECT_EQ(node.Position().y, 4);
  EXPECT_EQ(animator.CurrentClip(), "Idle");
  EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(Motion, ParticlesBurstAtOnceAndLiveOutAfterStop) {
  const engine::ParticleEffect effect{{{.Burst = 5, .Rate = 10, .Loop = true}}};
  auto& particles = node.Add<engine::ParticleSystem>(std::make_shared<engine::ParticleEffect>(effect));
  particles.Play();
  EXPECT_EQ(particles.ParticleCount(), 5);
  phone.Wait(3);
  particles.Stop();
  // Stop leaves the living particles alone. At 10 a second, about 10 alive means a life of about
  // one second, so the burst is long gone and 1.1 s more outlast the rest.
  EXPECT_NEAR(particles.ParticleCount(), 10, 1);
  phone.Wait(1.1);
  EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace test
