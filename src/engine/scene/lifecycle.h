#pragma once

#include <vector>

#include "engine/app.h"
#include "engine/scene/component.h"

namespace engine {

// Delivers the components' life-cycle calls. Game code never needs it.
class Lifecycle : public Service {
 public:
  static Lifecycle& Get() { return App::Current().Get<Lifecycle>(); }

  // Brings a subtree in line with its parent and its own flags.
  void Refresh(Node& node);
  void Refresh(Component& component);
  void Doom(Node& node);

  void RunStarts();
  void RunUpdates();
  void NotifyPause(Node& top, bool paused);
  void NotifyQuit(Node& top);
  void FreeDoomed();
  // Every OnDisable, then every OnDestroy, while the whole tree still stands.
  void TearDown(Node& node);

 private:
  // Calls `visit` for the components gathered since `first`, which may gather more of their own.
  template <class Visit>
  void VisitGathered(std::size_t first, Visit visit);
  void GatherChanged(Node& node);
  void GatherAll(Node& node);
  void Wake(Component& component);
  void SyncEnabled(Component& component);
  static bool MayRun(const Component& component);

  std::vector<Component*> m_running;
  std::vector<Component*> m_gathered;
  std::vector<Ref<Node>> m_doomed;
};

}  // namespace engine
