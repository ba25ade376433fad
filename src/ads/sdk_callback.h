#pragma once

#include "core/events/main_thread_dispatcher.h"

namespace sonarra {

// Wraps a callback for an SDK. Whichever thread calls it, it runs on the main thread, in the order of all such calls,
// and not at all once its owner is gone. `call` is a lambda, or a method of the owner.
template <class T, class F>
auto SdkCallback(T& owner, F call) {
  return [queue = MainThreadDispatcher::Instance().GetQueue(),
          bound = engine::Bind(owner, std::move(call))](auto... args) {
    queue->Enqueue([bound, args...] {
      auto run = bound;
      run(args...);
    });
  };
}

}  // namespace sonarra
