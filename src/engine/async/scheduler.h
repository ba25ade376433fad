#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app.h"
#include "engine/async/task.h"
#include "engine/fwd.h"

namespace engine {

// A started task, with all the tasks that it is awaiting.
struct Fiber {
  Task<> root;
  Component* owner = nullptr;  // null once stopped
  bool stopsWhenHidden = false;
  bool executing = false;
  Wait* wait = nullptr;
  std::coroutine_handle<> waiter;
  std::int64_t parkedInFrame = 0;
};

// Resumes routines and tasks in the order they were started. Game code reaches it through Component.
class Scheduler : public Service {
 public:
  RoutineHandle Start(Component& owner, Task<> task, bool stopsWhenHidden);
  void StopRoutinesOf(const Component& owner);
  void StopAllOf(const Component& owner);
  static void Stop(Fiber& fiber);

  void RunFrame();
  void RunEndOfFrame();

 private:
  void Run(bool endOfFrame);
  static void Resume(Fiber& fiber, std::coroutine_handle<> waiter);

  std::vector<std::shared_ptr<Fiber>> m_fibers;
};

}  // namespace engine
