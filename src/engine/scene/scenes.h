#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace engine {

// A scene loading in the background.
class SceneLoad {
 public:
  // Progress stops here until the scene is allowed to appear.
  static constexpr float kReady = 0.9f;

  float Progress() const { return m_progress; }
  bool IsDone() const { return m_progress == 1; }
  void AllowActivation(bool allow) { m_allowed = allow; }

 private:
  friend class Scenes;

  int m_index = 0;
  float m_progress = 0;
  bool m_allowed = true;
};

enum class LoadingPriority { Low, Normal };

// The scene on screen, and the change to the next. A change takes place at the end of the frame.
class Scenes : public Service {
 public:
  static void Load(int index);
  static void Load(std::string_view name);
  // A later Load or LoadAsync replaces this one.
  static std::shared_ptr<SceneLoad> LoadAsync(int index);
  // How much of a frame a background load may take.
  static void SetLoadingPriority(LoadingPriority priority) { Self().m_priority = priority; }

  // -1 before the first scene.
  static int ActiveIndex() { return Self().m_active; }
  static std::string ActiveName() { return NameOf(ActiveIndex()).value_or(""); }
  static std::optional<std::string> NameOf(int index);
  static std::optional<int> IndexOf(std::string_view name);
  // Gives the new scene's index, after its Awakes and before its Starts.
  static Signal<int>& ActiveSceneChanged() { return Self().m_changed; }

  static Node& Root() { return *Self().m_scene; }
  // Its children survive a change of scene.
  static Node& PersistentRoot() { return *Self().m_persistent; }
  // Its children survive too, and go on while the app is covered (see App::Cover).
  static Node& SystemRoot() { return *Self().m_system; }
  static Node& Top() { return *Self().m_top; }

  // The components of a type on all active nodes, in tree order.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    Top().CollectActive(found);
    return found;
  }

  template <class T>
  static T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

  Scenes();
  void SwitchIfDue();
  void DestroyAll();

 private:
  static Scenes& Self() { return App::Current().Get<Scenes>(); }
  void AdvanceLoad();
  void SwitchTo(int index);

  std::unique_ptr<Node> m_top;
  Node* m_scene;
  Node* m_persistent;
  Node* m_system;
  int m_active = -1;
  std::optional<int> m_next;
  std::shared_ptr<SceneLoad> m_load;
  LoadingPriority m_priority = LoadingPriority::Normal;
  Signal<int> m_changed;
};

}  // namespace engine
