#pragma once

#include "engine/app.h"
#include "engine/async/task.h"
#include "engine/fwd.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace engine {

// Behaviour on a node. Made by Node::Add; the node is not known yet in the constructor, so set up in Awake.
class Component : public Object {
 public:
  Node& GetNode() const { return *m_node; }
  Node& Parent() const { return *m_node->Parent(); }
  // Shows or hides the whole node.
  void SetActive(bool active) const { m_node->SetActive(active); }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_enabled && m_node->IsActive(); }

  // Runs up to the first wait at once. It stops when the node is hidden, and doesn't start on a hidden one.
  RoutineHandle StartRoutine(Routine routine);
  // The same, but it goes on while the node is hidden and ends only with this component.
  RoutineHandle StartTask(Task<> task);
  template <class T>
  RoutineHandle StartTask(Task<T> task) {
    return StartTask(IgnoreResult(std::move(task)));
  }
  void StopAllRoutines();

 protected:
  // Once, when the node first becomes active; every Awake of a tree comes before its first OnEnable.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  // A component that doesn't override this leaves the frame loop, so an override must not call it.
  virtual void Update() { m_hasUpdate = false; }
  virtual void OnDisable() {}
  // Only after an Awake.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Just before drawing, children before their parents: the place to size and place nodes.
  virtual void OnLayout() {}

 private:
  friend class Lifecycle;
  friend class Node;
  friend class Outline;

  virtual Graphic* AsGraphic() { return nullptr; }
  virtual ui::Control* AsControl() { return nullptr; }

  Node* m_node = nullptr;
  bool m_enabled = true;
  bool m_awake = false;
  bool m_live = false;  // OnEnable has come, and no OnDisable since
  bool m_started = false;
  bool m_listed = false;  // in the frame loop's list
  bool m_hasUpdate = true;
  bool m_hasRoutines = false;
  bool m_destroyed = false;
};

}  // namespace engine
