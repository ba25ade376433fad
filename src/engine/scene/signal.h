#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

// An ordered list of listeners, each of which dies with its owner. A listener may leave out all the arguments.
template <class... Args>
class Signal {
 public:
  // `call` is a lambda, or a method of the owner.
  template <class T, class F>
  void Connect(T& owner, F call) {
    Listener listener{Ref<const Object>(owner), IdentityOf(call), {}};
    if constexpr (std::is_member_function_pointer_v<F>) {
      listener.call = [&owner, call](Args... args) {
        if constexpr (std::is_invocable_v<F, T&, Args...>) {
          (owner.*call)(args...);
        } else {
          ((void)args, ...);
          (owner.*call)();
        }
      };
    } else if constexpr (std::is_invocable_v<F, Args...>) {
      listener.call = std::move(call);
    } else {
      listener.call = [call = std::move(call)](Args...) mutable { call(); };
    }
    Edit().push_back(std::move(listener));
  }

  // Takes back the latest Connect of this method on this owner.
  template <class F>
  void Disconnect(const Object& owner, F method) {
    static_assert(std::is_member_function_pointer_v<F>, "Lambdas can't be told apart: disconnect the whole owner");
    List& list = Edit();
    for (auto it = list.end(); it != list.begin();) {
      if ((--it)->owner.Get() == &owner && it->identity == IdentityOf(method)) {
        list.erase(it);
        return;
      }
    }
  }

  void Disconnect(const Object& owner) {
    std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner.Get() == &owner; });
  }

  void Clear() { m_listeners.reset(); }
  bool IsEmpty() const { return !m_listeners || m_listeners->empty(); }

  // Calls those who were listening when it began.
  void Emit(Args... args) const {
    const std::shared_ptr<const List> listeners = m_listeners;
    if (!listeners) return;
    for (const Listener& listener : *listeners) {
      if (listener.owner) listener.call(args...);
    }
  }

 private:
  using Identity = std::array<char, 2 * sizeof(void*)>;

  struct Listener {
    Ref<const Object> owner;
    Identity identity;
    std::function<void(Args...)> call;
  };
  using List = std::vector<Listener>;

  template <class F>
  static Identity IdentityOf([[maybe_unused]] const F& call) {
    Identity identity{};
    if constexpr (std::is_member_function_pointer_v<F>) {
      static_assert(sizeof call <= sizeof identity);
      std::memcpy(identity.data(), &call, sizeof call);
    }
    return identity;
  }

  // Copies the list when an Emit is walking it.
  List& Edit() {
    if (!m_listeners) m_listeners = std::make_shared<List>();
    if (m_listeners.use_count() > 1) m_listeners = std::make_shared<List>(*m_listeners);
    std::erase_if(*m_listeners, [](const Listener& listener) { return !listener.owner; });
    return *m_listeners;
  }

  std::shared_ptr<List> m_listeners;
};

}  // namespace engine
