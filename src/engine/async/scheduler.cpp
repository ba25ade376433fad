/*
 * Runs coroutines as fibers, each from its start to its first wait and then from wait to wait.
 * Awaiting a Wait parks the fiber with that object and the coroutine to wake; two passes a frame
 * ask the parked waits whether they are over and resume those that are. Stopped fibers stay
 * listed, without an owner, until the sweep at the end of the frame.
 */
#include "engine/async/scheduler.h"

#include "engine/async/future.h"
#include "engine/frame_time.h"
#include "engine/scene/component.h"

namespace engine {

void Wait::Park(Fiber& fiber, std::coroutine_handle<> waiter) {
  fiber.wait = this;
  // This is the innermost coroutine, not the root. When it ends, its final suspend passes control
  // to its caller.
  fiber.waiter = waiter;
  fiber.parkedInFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = m_fiber.lock();
  return fiber && fiber->owner;
}

void RoutineHandle::Stop() {
  if (const auto fiber = m_fiber.lock()) Scheduler::Stop(*fiber);
}

RoutineHandle Scheduler::Start(Component& owner, Task<> task, bool stopsWhenHidden) {
  const auto fiber = m_fibers.emplace_back(std::make_shared<Fiber>());
  fiber->root = std::move(task);
  fiber->root.m_handle.promise().fiber = fiber.get();
  fiber->owner = &owner;
  fiber->stopsWhenHidden = stopsWhenHidden;
  // Runs the task at once up to its first wait, so one that never waits has already ended when the
  // handle is returned.
  Resume(*fiber, fiber->root.m_handle);
  return RoutineHandle(fiber);
}

void Scheduler::Stop(Fiber& fiber) {
  fiber.owner = nullptr;
  // The frames of a routine that is on the call stack are freed when it next waits.
  if (!fiber.executing) fiber.root = {};
}

// These walk by index, as stopping a routine runs destructors that may start another.
void Scheduler::StopRoutinesOf(const Component& owner) {
  for (std::size_t i = 0; i < m_fibers.size(); ++i) {
    if (m_fibers[i]->owner == &owner && m_fibers[i]->stopsWhenHidden) Stop(*m_fibers[i]);
  }
}

void Scheduler::StopAllOf(const Component& owner) {
  for (std::size_t i = 0; i < m_fibers.size(); ++i) {
    if (m_fibers[i]->owner == &owner) Stop(*m_fibers[i]);
  }
}

void Scheduler::RunFrame() { Run(false); }

void Scheduler::RunEndOfFrame() {
  Run(true);
  std::erase_if(m_fibers, [](const auto& fiber) { return !fiber->owner; });
}

void Scheduler::Run(bool endOfFrame) {
  App& app = App::Current();
  const Time& time = app.Get<Time>();
  // The count is fixed first, so routines started during this pass are left for a later one.
  for (std::size_t i = 0, count = m_fibers.size(); i < count; ++i) {
    Fiber& fiber = *m_fibers[i];
    if (!fiber.owner || fiber.wait->AtEndOfFrame() != endOfFrame) continue;
    // A wait is first asked in the frame after it was parked: Frames(2) parked in frame 10 ends in
    // frame 12. The end-of-frame pass skips this test, so EndOfFrame can end in the frame it
    // began.
    if (!endOfFrame && fiber.parkedInFrame == Time::Frame()) continue;
    const bool system = fiber.owner->GetNode().IsSystem();
    if (app.IsPaused() && !system) continue;
    try {
      if (!fiber.wait->IsOver({time.DeltaFor(system, false), time.DeltaFor(system, true)})) continue;
    } catch (const std::exception& error) {
      Stop(fiber);
      app.ReportFault(error.what());
    }
    if (fiber.owner) Resume(fiber, fiber.waiter);
  }
}

void Scheduler::Resume(Fiber& fiber, std::coroutine_handle<> waiter) {
  fiber.executing = true;
  waiter.resume();
  fiber.executing = false;

  // Copied out before Stop destroys the promise. A task's exception is rethrown in its caller, so
  // the root holds just what nobody caught.
  const std::exception_ptr error = fiber.root.m_handle.promise().error;
  if (!fiber.owner || fiber.root.m_handle.done()) Stop(fiber);
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    // Whoever cancelled it knows.
  } catch (const std::exception& uncaught) {
    App::Current().ReportFault(uncaught.what());
  }
}

}  // namespace engine
