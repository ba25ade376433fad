/*
 * Relays the room client's news to the enabled receivers. Poll hands this object to the client's
 * Dispatch, and the overrides at the end pass what it reports to Tell, which makes the same call
 * on each active receiver. Receivers join the list in OnEnable and drop out in OnDisable. Install
 * has to come before the first use of Client, which throws without one, while Poll simply does
 * nothing.
 */
#include "battle/realtime.h"

#include <stdexcept>
#include <utility>

namespace sonarra {

void RoomReceiver::OnEnable() { Realtime::Self().m_receivers.emplace_back(this); }

void RoomReceiver::OnDisable() {
  std::erase_if(Realtime::Self().m_receivers, [this](const auto& receiver) { return receiver.Get() == this; });
}

void Realtime::Install(std::unique_ptr<rooms::RealtimeClient> client) { Self().m_client = std::move(client); }

rooms::RealtimeClient& Realtime::Client() {
  if (!Self().m_client) throw std::logic_error("No room client was installed");
  return *Self().m_client;
}

std::optional<rooms::Player> Realtime::Opponent() {
  std::vector<rooms::Player> others = Client().PlayerListOthers();
  if (others.empty()) return std::nullopt;
  return std::move(others.front());
}

void Realtime::Poll() {
  if (m_client) m_client->Dispatch(*this);
}

template <class Callback, class... Args>
void Realtime::Tell(Callback callback, const Args&... args) {
  const auto receivers = m_receivers;  // a callback may enable or disable one
  for (RoomReceiver* receiver : receivers) {
    // The copied list can be out of date: a receiver that an earlier callback of this round
    // destroyed or disabled is still on it, and is skipped here.
    if (!receiver || !receiver->IsActiveAndEnabled()) continue;
    engine::App::Current().Protect([&] { (receiver->*callback)(args...); });
  }
}

void Realtime::OnConnectedToMaster() { Tell(&RoomCallbacks::OnConnectedToMaster); }

void Realtime::OnDisconnected(rooms::DisconnectCause cause) { Tell(&RoomCallbacks::OnDisconnected, cause); }

void Realtime::OnJoinedRoom() { Tell(&RoomCallbacks::OnJoinedRoom); }

void Realtime::OnJoinRandomFailed() { Tell(&RoomCallbacks::OnJoinRandomFailed); }

void Realtime::OnLeftRoom() { Tell(&RoomCallbacks::OnLeftRoom); }

void Realtime::OnPlayerEnteredRoom(const rooms::Player& player) { Tell(&RoomCallbacks::OnPlayerEnteredRoom, player); }

void Realtime::OnPlayerLeftRoom(const rooms::Player& player) { Tell(&RoomCallbacks::OnPlayerLeftRoom, player); }

void Realtime::OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) {
  Tell(&RoomCallbacks::OnPlayerPropertiesUpdate, player, changed);
}

void Realtime::OnEvent(std::uint8_t code, const rooms::Value& content) { Tell(&RoomCallbacks::OnEvent, code, content); }

}  // namespace sonarra
