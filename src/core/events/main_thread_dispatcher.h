#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "core/events/singleton_mono.h"

namespace sonarra {

// Runs on the main thread, in order, what other threads hand over. It drains once a frame.
class MainThreadDispatcher : public SingletonMono<MainThreadDispatcher> {
 public:
  // What another thread keeps: it has no App in which to look the dispatcher up, and may outlive it.
  class Queue {
   public:
    void Enqueue(std::function<void()> action);

   private:
    friend class MainThreadDispatcher;

    std::function<void()> Take();

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_actions;
  };

  void Initialize() {}

  const std::shared_ptr<Queue>& GetQueue() const { return _executionQueue; }
  void Enqueue(std::function<void()> action) { _executionQueue->Enqueue(std::move(action)); }
  void Enqueue(engine::Routine routine);

 protected:
  void Update() override;

 private:
  const std::shared_ptr<Queue> _executionQueue = std::make_shared<Queue>();
};

}  // namespace sonarra
