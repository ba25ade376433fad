#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/scenes.h"

namespace sonarra {

// The name of a type without its namespaces.
std::string BareTypeName(const std::type_info& type);

// Base of the managers: one per type, made on first use or by a scene, and kept across scenes.
// A manager that a scene holds needs a node to itself, since that whole node survives.
template <class T>
class SingletonMono : public engine::Component {
 public:
  static T& Instance() {
    if (SingletonMono* instance = m_instance->Get()) return static_cast<T&>(*instance);
    const std::vector<T*> found = engine::Scenes::FindAll<T>();
    if (found.empty()) return engine::Scenes::PersistentRoot().AddChild(BareTypeName(typeid(T))).template Add<T>();
    // Its scene is waking and has not come to it yet. Any others will destroy themselves.
    static_cast<SingletonMono*>(found.front())->WakeOnce();
    return *found.front();
  }

  static bool HasInstance() { return m_instance->Get() != nullptr; }

 protected:
  // The wake-up step. An override calls this first.
  virtual void OnWake() {
    if (HasInstance()) return GetNode().Destroy();
    m_instance = this;
    GetNode().KeepAcrossScenes();
    InitSingleton();
  }

  virtual void InitSingleton() {}

 private:
  void Awake() final { WakeOnce(); }
  void WakeOnce() {
    if (!std::exchange(m_woken, true)) OnWake();
  }

  static inline engine::AppLocal<engine::Ref<SingletonMono>> m_instance;
  bool m_woken = false;
};

// Puts a manager into a scene that is being built.
template <class T>
T& AddManager(engine::Node& scene) {
  return scene.AddChild(BareTypeName(typeid(T))).template Add<T>();
}

}  // namespace sonarra
