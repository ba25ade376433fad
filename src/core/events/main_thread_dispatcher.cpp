#include "core/events/main_thread_dispatcher.h"

namespace sonarra {

void MainThreadDispatcher::Queue::Enqueue(std::function<void()> action) {
  const std::lock_guard lock(m_mutex);
  if (action) m_actions.push_back(std::move(action));
}

std::function<void()> MainThreadDispatcher::Queue::Take() {
  const std::lock_guard lock(m_mutex);
  if (m_actions.empty()) return {};
  std::function<void()> action = std::move(m_actions.front());
  m_actions.pop_front();
  return action;
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  Enqueue([this, held = std::make_shared<engine::Routine>(std::move(routine))] { StartRoutine(std::move(*held)); });
}

// Actions run outside the lock, so one may enqueue another, and one that throws leaves the rest for the next frame.
void MainThreadDispatcher::Update() {
  while (const std::function<void()> action = _executionQueue->Take()) action();
}

}  // namespace sonarra
