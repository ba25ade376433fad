/*
 * Exercises the pieces that connect components at run time: singletons, event listeners, the queue
 * that brings work to the main thread, and the object pool. The tests build nodes on a blank phone
 * and step its frames, since destruction and queued work take effect there. Much of what they pin
 * down is order: who wakes first, who hears a post already under way, and which item a pool gives
 * out next.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/events/event_dispatcher.h"
#include "core/events/main_thread_dispatcher.h"
#include "core/events/simple_pool.h"
#include "support/blank_phone.h"

namespace sonarra {
namespace {

using testing::ElementsAre;
using Events = test::BlankPhone;

struct Manager : SingletonMono<Manager> {
  void InitSingleton() override { ++setUps; }
  int setUps = 0;
};

struct Listener : engine::Component {
  void Hear() { ++heard; }
  int heard = 0;
};

TEST_F(Events, ASingletonIsTheFirstOfItsTypeAndOutlivesItsScene) {
  struct EarlyUser : engine::Component {
    void Awake() override { setUpsSeen = Manager::Instance().setUps; }
    int setUpsSeen = 0;
  };
  // The scene starts inactive so that the components wake together once all are in place. The user
  // comes first and asks for the manager before that one has woken, yet must find it set up.
  engine::Node& scene = AddNode("Scene", false);
  const auto& user = scene.Add<EarlyUser>();
  const engine::Ref<Manager> first = AddManager<Manager>(scene);
  // Held as Ref because the duplicate is destroyed, and a Ref can then be tested for it.
  const engine::Ref<Manager> second = AddManager<Manager>(scene);
  scene.SetActive(true);
  EXPECT_EQ(user.setUpsSeen, 1);

  engine::Scenes::Load(0);
  phone.Step();
  EXPECT_EQ(&Manager::Instance(), first.Get());
  EXPECT_EQ(first->setUps, 1);
  EXPECT_FALSE(second);
  phone.Restart();
  // After the restart no scene supplies a manager, so Instance() creates one on a node named after
  // the type.
  EXPECT_EQ(Manager::Instance().GetNode().Name(), "Manager");
}

TEST_F(Events, APostCallsThoseWhoListenedWhenItBegan) {
  auto& editor = AddNode().Add<Listener>();
  auto& removed = AddNode().Add<Listener>();
  auto& added = AddNode().Add<Listener>();
  // Changes the listeners in the middle of a post. Of the two registrations of removed, one goes
  // during each post, but the post under way still calls it: 2 calls, then 1 more, making 3. The
  // one added during the first post is heard from the second on.
  RegisterListener(editor, TonkaraEventID::KX_HoldNote, [&](const EventParam& column) {
    EXPECT_EQ(std::any_cast<int>(column), 3);
    RemoveListener(removed, TonkaraEventID::KX_HoldNote, &Listener::Hear);
    RegisterListener(added, TonkaraEventID::KX_HoldNote, &Listener::Hear);
  });
  RegisterListener(removed, TonkaraEventID::KX_HoldNote, &Listener::Hear);
  RegisterListener(removed, TonkaraEventID::KX_HoldNote, &Listener::Hear);

  PostEvent(TonkaraEventID::KX_HoldNote, 3);
  EXPECT_EQ(removed.heard, 2);
  EXPECT_EQ(added.heard, 0);
  PostEvent(TonkaraEventID::KX_HoldNote, 3);
  EXPECT_EQ(removed.heard, 3);
  EXPECT_EQ(added.heard, 1);
}

TEST_F(Events, AListenerDiesWithItsOwner) {
  int heard = 0;
  engine::Node& owner = AddNode();
  RegisterListener(owner, ZBEventID::CoinChanged, [&] { ++heard; });
  PostEvent(ZBEventID::CoinChanged);
  owner.Destroy();
  phone.Step();
  PostEvent(ZBEventID::CoinChanged);
  EXPECT_EQ(heard, 1);
}

TEST_F(Events, TheQueueRunsInOrderAndAFailureDelaysTheRestByAFrame) {
  std::vector<int> ran;
  const auto queue = MainThreadDispatcher::Instance().GetQueue();
  // Joining before the first step means that all three tasks are waiting when the frame begins.
  std::thread([&] {
    queue->Enqueue([&] { ran.push_back(1); });
    queue->Enqueue([] { throw std::runtime_error("broken"); });
    queue->Enqueue([&] { queue->Enqueue([&] { ran.push_back(2); }); });
  }).join();
  phone.Step();
  EXPECT_THAT(ran, ElementsAre(1));
  // The second frame resumes after the failed task. The third task queues another while running,
  // and that one still runs in the same frame, so 2 is already there.
  phone.Step();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  EXPECT_THAT(phone.TakeFaults(), ElementsAre("broken"));
}

TEST_F(Events, ThePoolHandsBackTheLastReturnedAndWarnsOfMisuse) {
  const engine::Template source("Spark", [](engine::Node& node) { node.Add<Listener>(); });
  SimplePool<Listener> pool;
  pool.SetTransform(AddNode());
  Listener& early = pool.Get(source);
  Listener& late = pool.Get(source);
  Listener& doomed = pool.Get(source);
  pool.ReturnToPoolWithDelayAsync(late, 0.5f);
  pool.ReturnToPoolWithDelayAsync(doomed, 0.6f);
  // The argument type matters. The whole number 2 stands for a far shorter delay than 0.5f: early
  // is back within the one-second wait and ahead of late, as the checks below require.
  pool.ReturnToPoolWithDelayAsync(early, 2);
  // Destroyed before its delay is over; the pending return must pass without a log line.
  doomed.GetNode().Destroy();
  phone.Wait(1);

  pool.ReturnToPool(early);
  pool.ReturnToPool(AddNode().Add<Listener>());
  EXPECT_THAT(phone.LogLines(), ElementsAre("Item is already in the pool.", "Item is not from this pool."));
  // The pool works as a stack: late was returned after early and so comes out first. The refused
  // second return of early does not move it to the top.
  EXPECT_EQ(&pool.Get(source), &late);
  EXPECT_EQ(&pool.Get(source), &early);
}

}  // namespace
}  // namespace sonarra
