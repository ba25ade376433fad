#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

// Anything that a Ref can point at, and that can own listeners and callbacks: nodes, components, or a plain class.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

 protected:
  void Expire() { *m_alive = false; }

 private:
  template <class T>
  friend class Ref;

  const std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A pointer that turns null when its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target), m_alive(target ? static_cast<const Object*>(target)->m_alive : nullptr) {}
  Ref(T& target) : Ref(&target) {}

  T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    throw std::logic_error("Used a reference whose target is gone");
  }

 private:
  T* m_target = nullptr;
  std::shared_ptr<const bool> m_alive;
};

// Makes a callback that does nothing once its owner is gone. `call` is a lambda, or a method of the owner.
template <class T, class F>
auto Bind(T& owner, F call) {
  return [ref = Ref<T>(owner), call = std::move(call)](auto&&... args) mutable {
    T* alive = ref.Get();
    if (!alive) return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      std::invoke(call, alive, std::forward<decltype(args)>(args)...);
    } else {
      call(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace engine
