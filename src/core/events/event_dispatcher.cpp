/*
 * Delivers a posted event to the listeners stored under its id, in one map for enum ids and
 * another for names.
 */
#include "core/events/event_dispatcher.h"

namespace sonarra {
namespace {

template <class Map, class Id>
void Post(Map& listeners, Id eventID, const EventParam& param) {
  // A lookup with find adds no entry for an id that nobody has registered.
  const auto entry = listeners.find(eventID);
  if (entry == listeners.end()) return;
  if (entry->second.IsEmpty()) {
    // An entry whose listeners have all gone is dropped at the next post of its id.
    listeners.erase(entry);
  } else {
    entry->second.Emit(param);
  }
}

}  // namespace

void EventDispatcher::PostEvent(ZBEventID eventID, const EventParam& param) { Post(m_listenersZB, eventID, param); }

void EventDispatcher::PostEvent(std::string_view eventID, const EventParam& param) {
  Post(m_listenerString, eventID, param);
}

void EventDispatcher::ClearAllListener() {
  m_listenersZB.clear();
  m_listenerString.clear();
}

}  // namespace sonarra
