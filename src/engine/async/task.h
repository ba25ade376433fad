#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Coroutines take their parameters by value and are never capturing lambdas. g++ 12 frees some temporaries twice inside
// a co_await expression, so give a name first to a call whose arguments hold a lambda or a brace-built value:
//   auto page = Fetch([id] { ... });
//   co_await page;
// It can also miscompile a co_await inside a condition, so name the result before testing it.

namespace engine {

struct Fiber;

// Something a task can co_await across frames. The scheduler asks once a frame whether it is over.
class Wait {
 public:
  struct Tick {
    double delta;
    double unscaledDelta;
  };

  virtual bool IsOver(const Tick& tick) = 0;
  virtual bool AtEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Park(*waiter.promise().fiber, waiter);
  }
  void await_resume() const {}

 protected:
  ~Wait() = default;

 private:
  void Park(Fiber& fiber, std::coroutine_handle<> waiter);
};

namespace detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept {
      return ended.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Fiber* fiber = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
};

}  // namespace detail

// Work that waits across frames. It does nothing until it is awaited or given to Component::StartRoutine or StartTask.
// An awaited task runs as part of its caller, is stopped with it, and hands it its result or its exception.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(m_handle, other.m_handle);
    return *this;
  }
  ~Task() {
    if (m_handle) m_handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    m_handle.promise().fiber = caller.promise().fiber;
    m_handle.promise().caller = caller;
    return m_handle;
  }
  T await_resume() {
    if (m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*m_handle.promise().result);
  }

 private:
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

  std::coroutine_handle<promise_type> m_handle;
};

using Routine = Task<>;

template <class T>
Task<> IgnoreResult(Task<T> task) {
  co_await task;
}

// A started routine or task. Awaiting it waits until it has ended or been stopped.
class RoutineHandle final : public Wait {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : m_fiber(std::move(fiber)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

  bool IsOver(const Tick&) override { return !IsRunning(); }
  bool await_ready() const { return !IsRunning(); }

 private:
  std::weak_ptr<Fiber> m_fiber;
};

class Frames : public Wait {
 public:
  explicit Frames(int count) : m_left(count) {}
  bool IsOver(const Tick&) override { return --m_left <= 0; }

 private:
  int m_left;
};

class NextFrame final : public Frames {
 public:
  NextFrame() : Frames(1) {}
};

// After this frame's updates and tweens, before it is drawn.
class EndOfFrame final : public Wait {
 public:
  bool IsOver(const Tick&) override { return true; }
  bool AtEndOfFrame() const override { return true; }
};

// Game time. Always waits at least one frame.
class Seconds : public Wait {
 public:
  explicit Seconds(double seconds) : m_left(seconds) {}
  bool IsOver(const Tick& tick) override { return Spend(tick.delta); }

 protected:
  // The slack keeps rounding from costing a whole frame.
  bool Spend(double seconds) { return (m_left -= seconds) <= 1e-6; }

 private:
  double m_left;
};

// Ignores the time scale, but like all waits stands still while the app is paused.
class RealSeconds final : public Seconds {
 public:
  using Seconds::Seconds;
  bool IsOver(const Tick& tick) override { return Spend(tick.unscaledDelta); }
};

// Doesn't wait at all when the condition already holds.
template <class Condition>
class Until final : public Wait {
  static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: g++ 12 would free a copy twice");

 public:
  explicit Until(Condition condition) : m_condition(condition) {}
  bool IsOver(const Tick&) override { return m_condition(); }
  bool await_ready() { return m_condition(); }

 private:
  Condition m_condition;
};

}  // namespace engine
