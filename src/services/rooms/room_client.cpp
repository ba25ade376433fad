/*
 * Turns calls into requests on the link, and the link's events into changes of the local room
 * followed by callbacks. Dispatch drives the incoming side: it queues what the link received, and
 * each event passes through Handle, and a notice on through Apply. Those update the state before
 * they call back, so a callback sees the new state and may itself leave, disconnect or connect
 * again. LeaveRoom and Disconnect take effect at once and only note that a callback is owed, which
 * a later Dispatch pays.
 */
#include "services/rooms/room_client.h"

#include <algorithm>
#include <utility>

namespace rooms {

RoomClient::RoomClient(std::unique_ptr<Link> link) : m_link(std::move(link)) {}

void RoomClient::Dispatch(RoomCallbacks& callbacks) {
  // One step of a departure per call: the others get the time to see us go before we are back for a rematch.
  if (std::exchange(m_owesLeftRoom, false)) return callbacks.OnLeftRoom();
  if (std::exchange(m_owesDisconnected, false)) return callbacks.OnDisconnected(DisconnectCause::ByClient);

  for (Link::Event& event : m_link->Receive()) m_events.push_back(std::move(event));
  // A callback that leaves the room stops the loop, so OnLeftRoom comes before the remaining
  // events are handled.
  while (!m_events.empty() && !m_owesLeftRoom) {
    // Taken out of the queue before it is handled, because a callback that disconnects clears
    // m_events.
    const Link::Event event = std::move(m_events.front());
    m_events.pop_front();
    std::visit([&](const auto& held) { Handle(held, callbacks); }, event);
  }
}

void RoomClient::ConnectUsingSettings() {
  if (m_state != State::Disconnected) return;
  m_state = State::Connecting;
  // Late news of the last connection would be taken for the end of this one.
  m_owesLeftRoom = m_owesDisconnected = false;
  m_link->Open();
}

// The flag is set after ForgetConnection, and the next Dispatch reports the disconnect unless
// ConnectUsingSettings withdraws it first.
void RoomClient::Disconnect() {
  ForgetConnection();
  m_owesDisconnected = true;
}

// The name travels only with a Join, so a change made inside a room shows from the next join on.
void RoomClient::SetNickName(const std::string& name) { m_local.NickName = name; }

// Inside a room the local copy waits for the server's PlayerChanged. Outside one the changes are
// merged here and go along with the next Join. While a join is under way both happen, because that
// request has already left with the older properties.
void RoomClient::SetPlayerProperties(const PropertyTable& changes) {
  if (!m_room) m_local.CustomProperties.Merge(changes);
  if (m_room || m_isJoining) m_link->Send(protocol::SetPlayerProperties{changes});
}

void RoomClient::JoinRandomRoom() { Join(protocol::JoinMode::Random, {}, {}); }

void RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
  Join(protocol::JoinMode::JoinOrCreate, name, options);
}

void RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  Join(protocol::JoinMode::Create, name, options);
}

// The room is gone for the caller as soon as this returns. Notices about it that are still on
// their way find no m_room and are ignored.
void RoomClient::LeaveRoom() {
  if (!m_room) return;
  m_link->Send(protocol::Leave{});
  ForgetRoom();
  m_owesLeftRoom = true;
}

void RoomClient::SetRoomProperties(const PropertyTable& changes) { SendInRoom(protocol::SetRoomProperties{changes}); }

void RoomClient::SetRoomAccess(bool isOpen, bool isVisible) { SendInRoom(protocol::RoomAccess{isOpen, isVisible}); }

void RoomClient::RaiseEvent(std::uint8_t code, const Value& content, RaiseEventOptions options, SendOptions /*send*/) {
  SendInRoom(protocol::RaiseEvent{code, content, options.Receivers});
}

void RoomClient::Join(protocol::JoinMode mode, const std::string& name, const RoomOptions& options) {
  // One join at a time: m_isJoining holds further ones back until Joined, JoinFailed or the end of
  // the connection.
  if (!IsConnected() || m_room || m_isJoining) return;
  m_isJoining = true;
  m_link->Send(protocol::Join{mode, name, options, m_local.NickName, m_local.CustomProperties});
}

// Requests made outside a room are dropped without notice to the caller.
void RoomClient::SendInRoom(const protocol::Request& request) {
  if (m_room) m_link->Send(request);
}

// An actor number belongs to one stay in a room, so it goes back to 0. The nickname and properties
// stay for the next join.
void RoomClient::ForgetRoom() {
  m_room.reset();
  m_local.ActorNumber = 0;
}

// Shared by both ways a connection ends. Queued events are cleared so that none of them acts on a
// later connection, and an owed OnLeftRoom is dropped, leaving OnDisconnected as the only news.
void RoomClient::ForgetConnection() {
  m_link->Close();
  m_events.clear();
  m_state = State::Disconnected;
  m_isJoining = m_owesLeftRoom = false;
  ForgetRoom();
}

// The pointer leads into m_room->Players, so it is void once that list changes or the room is
// forgotten.
Player* RoomClient::FindPlayer(int actorNumber) {
  if (!m_room) return nullptr;
  const auto player = std::ranges::find(m_room->Players, actorNumber, &Player::ActorNumber);
  return player == m_room->Players.end() ? nullptr : &*player;
}

void RoomClient::Handle(const Link::Opened& /*opened*/, RoomCallbacks& callbacks) {
  m_state = State::Connected;
  callbacks.OnConnectedToMaster();
}

void RoomClient::Handle(const Link::Lost& lost, RoomCallbacks& callbacks) {
  // Done before the callback, so that OnDisconnected may call ConnectUsingSettings, which works
  // only from Disconnected.
  ForgetConnection();
  callbacks.OnDisconnected(lost.Cause);
}

void RoomClient::Handle(const protocol::Notice& notice, RoomCallbacks& callbacks) {
  std::visit([&](const auto& held) { Apply(held, callbacks); }, notice);
}

void RoomClient::Apply(const protocol::Joined& joined, RoomCallbacks& callbacks) {
  m_isJoining = false;
  m_room = joined.State;
  m_local.ActorNumber = joined.ActorNumber;
  callbacks.OnJoinedRoom();
}

// Only a failed random join is reported; for the other modes the client just becomes free to join
// again.
void RoomClient::Apply(const protocol::JoinFailed& failure, RoomCallbacks& callbacks) {
  m_isJoining = false;
  if (failure.Mode == protocol::JoinMode::Random) callbacks.OnJoinRandomFailed();
}

void RoomClient::Apply(const protocol::PlayerEntered& entered, RoomCallbacks& callbacks) {
  if (!m_room) return;
  m_room->Players.push_back(entered.Newcomer);
  // Passes the event's copy, since a reference into the list would dangle if the callback left the
  // room.
  callbacks.OnPlayerEnteredRoom(entered.Newcomer);
}

void RoomClient::Apply(const protocol::PlayerLeft& left, RoomCallbacks& callbacks) {
  const Player* player = FindPlayer(left.ActorNumber);
  if (!player) return;
  // Copied first, because erasing would leave the pointer on another player or past the end.
  const Player leaver = *player;
  std::erase_if(m_room->Players, [&](const Player& other) { return other.ActorNumber == left.ActorNumber; });
  m_room->MasterActor = left.MasterActor;
  callbacks.OnPlayerLeftRoom(leaver);
}

void RoomClient::Apply(const protocol::PlayerChanged& change, RoomCallbacks& callbacks) {
  Player* player = FindPlayer(change.ActorNumber);
  if (!player) return;
  player->CustomProperties.Merge(change.Changes);
  // Keeps m_local equal to the player's entry in the room, so the next Join carries the current
  // properties.
  if (IsLocal(*player)) m_local.CustomProperties.Merge(change.Changes);
  const Player changed = *player;  // a callback may leave the room
  callbacks.OnPlayerPropertiesUpdate(changed, change.Changes);
}

// Changes to the room's properties bring no callback; they are seen by reading CurrentRoom.
void RoomClient::Apply(const protocol::RoomChanged& change, RoomCallbacks& /*callbacks*/) {
  if (m_room) m_room->CustomProperties.Merge(change.Changes);
}

void RoomClient::Apply(const protocol::RoomAccess& access, RoomCallbacks& /*callbacks*/) {
  if (!m_room) return;
  m_room->IsOpen = access.IsOpen;
  m_room->IsVisible = access.IsVisible;
}

void RoomClient::Apply(const protocol::EventRaised& event, RoomCallbacks& callbacks) {
  if (m_room) callbacks.OnEvent(event.Code, event.Content);
}

// std::visit needs an overload for each kind of notice, even one that changes nothing.
void RoomClient::Apply(const protocol::Ping& /*ping*/, RoomCallbacks& /*callbacks*/) {}

}  // namespace rooms
