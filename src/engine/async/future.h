#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/async/task.h"

namespace engine {

// Ends a task quietly when nothing catches it.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : std::runtime_error("The operation was cancelled") {}
};

// Copies share one flag: the caller keeps one to cancel with, and the work looks at another.
class CancellationSource {
 public:
  void Cancel() const { *m_cancelled = true; }
  bool IsCancelled() const { return *m_cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  std::shared_ptr<bool> m_cancelled = std::make_shared<bool>(false);
};

// Turns a callback into something to co_await. Copies share one outcome, and the first one set holds. Main thread only.
template <class T>
class Future final : public Wait {
 public:
  void SetResult(T result) const {
    if (!IsDone()) m_outcome->result.emplace(std::move(result));
  }
  template <class Error>
  void SetError(Error error) const {
    if (!IsDone()) m_outcome->error = std::make_exception_ptr(std::move(error));
  }
  bool IsDone() const { return m_outcome->result || m_outcome->error; }

  bool IsOver(const Tick&) override { return IsDone(); }
  bool await_ready() const { return IsDone(); }
  T await_resume() const {
    if (m_outcome->error) std::rethrow_exception(m_outcome->error);
    return *m_outcome->result;
  }

 private:
  struct Outcome {
    std::optional<T> result;
    std::exception_ptr error;
  };

  std::shared_ptr<Outcome> m_outcome = std::make_shared<Outcome>();
};

}  // namespace engine
