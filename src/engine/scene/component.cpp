/*
 * Passes changes of the enabled flag to Lifecycle, and routines and tasks to the Scheduler with
 * this component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/async/scheduler.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Lifecycle::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_node->IsActive()) return {};
  // Set before the start, since the routine runs at once and may hide the node, and SyncEnabled
  // stops routines only where this flag is set.
  m_hasRoutines = true;
  return App::Current().Get<Scheduler>().Start(*this, std::move(routine), true);
}

RoutineHandle Component::StartTask(Task<> task) {
  if (m_destroyed) return {};
  return App::Current().Get<Scheduler>().Start(*this, std::move(task), false);
}

void Component::StopAllRoutines() {
  m_hasRoutines = false;
  App::Current().Get<Scheduler>().StopRoutinesOf(*this);
}

}  // namespace engine
