/*
 * Turns changes in the node tree into calls on components. The affected ones are gathered first
 * and then visited in phases, so a whole subtree finishes one phase before the next begins. The
 * list m_gathered serves as a stack: a pass works from its own start and cuts back to it, while
 * nested passes pile up above. Live components wait in m_running for their Start and Update, and
 * doomed nodes in m_doomed until FreeDoomed.
 */
#include "engine/scene/lifecycle.h"

#include "engine/async/scheduler.h"

namespace engine {

template <class Visit>
void Lifecycle::VisitGathered(std::size_t first, Visit visit) {
  // The end is fixed beforehand and elements are reached by index, since a visit may gather more
  // and make the vector move.
  for (std::size_t i = first, end = m_gathered.size(); i < end; ++i) {
    App::Current().Protect([&] { visit(*m_gathered[i]); });
  }
}

void Lifecycle::Refresh(Node& node) {
  const std::size_t first = m_gathered.size();
  GatherChanged(node);
  VisitGathered(first, [this](Component& component) { Wake(component); });
  VisitGathered(first, [this](Component& component) { SyncEnabled(component); });
  m_gathered.resize(first);
}

void Lifecycle::Refresh(Component& component) {
  Wake(component);
  SyncEnabled(component);
}

void Lifecycle::GatherChanged(Node& node) {
  const Node* parent = node.m_parent;
  const bool active = node.m_activeSelf && !node.m_doomed && (!parent || parent->m_active);
  // What lies below depends on this node's state and its own flags, so without a change here the
  // walk can stop.
  if (active == node.m_active) return;
  node.m_active = active;
  for (const auto& component : node.m_components) m_gathered.push_back(component.get());
  for (const auto& child : node.m_children) GatherChanged(*child);
}

void Lifecycle::GatherAll(Node& node) {
  for (const auto& component : node.m_components) m_gathered.push_back(component.get());
  for (const auto& child : node.m_children) GatherAll(*child);
}

void Lifecycle::Wake(Component& component) {
  // Checked again for each component, as an Awake earlier in the same pass may have hidden the
  // node.
  if (component.m_awake || !component.m_node->m_active) return;
  // Set before the call, so that a Refresh from within Awake doesn't wake it twice.
  component.m_awake = true;
  component.Awake();
}

void Lifecycle::SyncEnabled(Component& component) {
  // Disabling only the component leaves its routines running; they stop when the node goes
  // inactive.
  if (!component.m_node->m_active && component.m_hasRoutines) component.StopAllRoutines();
  const bool live = component.m_awake && component.IsActiveAndEnabled();
  // Compares the state wanted with the one last delivered, so repeated refreshes cause no extra
  // OnEnable or OnDisable.
  if (live == component.m_live) return;
  component.m_live = live;
  if (!live) return component.OnDisable();
  // m_hasUpdate is true until the base Update has run once, so a component without an Update of
  // its own is listed too and gets its Start. m_listed prevents a second entry when it is disabled
  // and enabled again within a frame.
  if (!component.m_listed && component.m_hasUpdate) {
    component.m_listed = true;
    m_running.push_back(&component);
  }
  component.OnEnable();
}

bool Lifecycle::MayRun(const Component& component) {
  return component.m_live && (!App::Current().IsPaused() || component.m_node->m_system);
}

void Lifecycle::RunStarts() {
  // The list may grow: what a Start brings up starts in the same frame.
  for (std::size_t i = 0; i < m_running.size(); ++i) {
    Component& component = *m_running[i];
    // One held back by a pause stays unstarted in the list and is tried again at the next call.
    if (component.m_started || !MayRun(component)) continue;
    component.m_started = true;
    App::Current().Protect([&] { component.Start(); });
  }
}

void Lifecycle::RunUpdates() {
  // Components listed during this loop lie past the count and wait for the next RunStarts.
  for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {
    Component& component = *m_running[i];
    if (component.m_started && MayRun(component)) App::Current().Protect([&] { component.Update(); });
  }
  // Pruned only after the loop, so indices hold while it runs. Clearing m_listed lets SyncEnabled
  // list a component again when it comes back to life.
  std::erase_if(m_running, [](Component* component) {
    component->m_listed = component->m_live && component->m_hasUpdate;
    return !component->m_listed;
  });
}

void Lifecycle::NotifyPause(Node& top, bool paused) {
  const std::size_t first = m_gathered.size();
  GatherAll(top);
  VisitGathered(first, [paused](Component& component) {
    if (component.m_live && !component.m_node->m_system) component.OnApplicationPause(paused);
  });
  m_gathered.resize(first);
}

void Lifecycle::NotifyQuit(Node& top) {
  const std::size_t first = m_gathered.size();
  GatherAll(top);
  VisitGathered(first, [](Component& component) {
    if (component.m_live) component.OnApplicationQuit();
  });
  m_gathered.resize(first);
}

void Lifecycle::Doom(Node& node) {
  // The flag makes GatherChanged treat the node as inactive, so OnDisable comes at once while the
  // memory stays until FreeDoomed.
  node.m_doomed = true;
  m_doomed.emplace_back(node);
  Refresh(node);
}

void Lifecycle::TearDown(Node& node) {
  node.m_doomed = true;
  Refresh(node);
  const std::size_t first = m_gathered.size();
  GatherAll(node);
  VisitGathered(first, [](Component& component) {
    // The exchange lets OnDestroy come once at most, even if the component is met by another
    // teardown.
    if (!std::exchange(component.m_destroyed, true) && component.m_awake) component.OnDestroy();
  });
  // Gathered anew, as OnDestroy may have moved nodes in or out.
  m_gathered.resize(first);
  GatherAll(node);
  VisitGathered(first, [this](Component& component) {
    component.m_destroyed = true;
    // Tasks go on while a node is hidden, so the refresh above hasn't ended them.
    App::Current().Get<Scheduler>().StopAllOf(component);
    if (std::exchange(component.m_listed, false)) std::erase(m_running, &component);
  });
  m_gathered.resize(first);
}

void Lifecycle::FreeDoomed() {
  // The size is read anew each time, so nodes doomed by an OnDestroy are freed in this same call.
  for (std::size_t i = 0; i < m_doomed.size(); ++i) {
    // Null when the node has already gone, for example along with a doomed ancestor.
    if (Node* node = m_doomed[i]) {
      TearDown(*node);
      // The returned owner is dropped, which deletes the node with its subtree.
      node->Release();
    }
  }
  m_doomed.clear();
}

}  // namespace engine
