#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "core/events/event_ids.h"
#include "core/events/singleton_mono.h"
#include "engine/scene/signal.h"

namespace sonarra {

using EventParam = std::any;

// The event bus. An id is a ZBEventID or a name of TonkaraEventID; a callback is a method of the listener or a lambda,
// and takes `const EventParam&` or nothing. A post calls at once, in order, those who were listening when it began.
class EventDispatcher : public SingletonMono<EventDispatcher> {
 public:
  void Initialize() {}

  template <class Id, class T, class F>
  void RegisterListener(Id eventID, T& listener, F callback) {
    ListenersOf(eventID).Connect(listener, std::move(callback));
  }

  template <class Id, class F>
  void RemoveListener(Id eventID, const engine::Object& listener, F method) {
    ListenersOf(eventID).Disconnect(listener, method);
  }

  void PostEvent(ZBEventID eventID, const EventParam& param = {});
  void PostEvent(std::string_view eventID, const EventParam& param = {});
  void ClearAllListener();

 protected:
  void OnDestroy() override { ClearAllListener(); }

 private:
  using Listeners = engine::Signal<const EventParam&>;

  Listeners& ListenersOf(ZBEventID eventID) { return m_listenersZB[eventID]; }
  Listeners& ListenersOf(std::string_view eventID) { return m_listenerString[std::string(eventID)]; }

  std::map<ZBEventID, Listeners> m_listenersZB;
  std::map<std::string, Listeners, std::less<>> m_listenerString;
};

// The short forms: RegisterListener(*this, ZBEventID::CoinChanged, &UIUserInformation::OnCoinChanged).
inline namespace EventDispatcherExtension {

template <class T, class Id, class F>
void RegisterListener(T& listener, Id eventID, F callback) {
  EventDispatcher::Instance().RegisterListener(eventID, listener, std::move(callback));
}

template <class Id, class F>
void RemoveListener(const engine::Object& listener, Id eventID, F method) {
  EventDispatcher::Instance().RemoveListener(eventID, listener, method);
}

template <class Id>
void PostEvent(Id eventID, const EventParam& param = {}) {
  EventDispatcher::Instance().PostEvent(eventID, param);
}

}  // namespace EventDispatcherExtension
}  // namespace sonarra
