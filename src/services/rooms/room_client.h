/*
 * Declares a client that keeps the current room in m_room and the local player in m_local, and
 * talks to the server through a Link. Requests leave at once, while the server's answers are
 * applied only inside Dispatch, which is also where the callbacks are made. Nothing is locked, so
 * all calls must come from one thread.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "battle/sdk/realtime_client.h"
#include "services/rooms/link.h"

namespace rooms {

// Mirrors the server's room on this device. Leaving and disconnecting don't wait for the server, so a dead one can't
// hold the player.
class RoomClient : public RealtimeClient {
 public:
  explicit RoomClient(std::unique_ptr<Link> link);

  // Has to be called regularly: without it no answer is applied, and IsConnected never becomes
  // true.
  void Dispatch(RoomCallbacks& callbacks) override;

  void ConnectUsingSettings() override;
  void Disconnect() override;
  bool IsConnected() const override { return m_state == State::Connected; }

  void SetNickName(const std::string& name) override;
  void SetPlayerProperties(const PropertyTable& changes) override;
  const Player& LocalPlayer() const override { return m_local; }

  void JoinRandomRoom() override;
  void JoinOrCreateRoom(const std::string& name, const RoomOptions& options) override;
  void CreateRoom(const std::string& name, const RoomOptions& options) override;
  void LeaveRoom() override;
  // Null outside a room. The pointer must not be kept across Dispatch, LeaveRoom or Disconnect,
  // which may drop or replace the room.
  const Room* CurrentRoom() const override { return m_room ? &*m_room : nullptr; }

  void SetRoomProperties(const PropertyTable& changes) override;
  void SetRoomAccess(bool isOpen, bool isVisible) override;
  void RaiseEvent(std::uint8_t code, const Value& content, RaiseEventOptions options, SendOptions send) override;

 private:
  enum class State { Disconnected, Connecting, Connected };

  void Join(protocol::JoinMode mode, const std::string& name, const RoomOptions& options);
  void SendInRoom(const protocol::Request& request);
  void ForgetRoom();
  void ForgetConnection();
  Player* FindPlayer(int actorNumber);

  void Handle(const Link::Opened& opened, RoomCallbacks& callbacks);
  void Handle(const Link::Lost& lost, RoomCallbacks& callbacks);
  void Handle(const protocol::Notice& notice, RoomCallbacks& callbacks);
  void Apply(const protocol::Joined& joined, RoomCallbacks& callbacks);
  void Apply(const protocol::JoinFailed& failure, RoomCallbacks& callbacks);
  void Apply(const protocol::PlayerEntered& entered, RoomCallbacks& callbacks);
  void Apply(const protocol::PlayerLeft& left, RoomCallbacks& callbacks);
  void Apply(const protocol::PlayerChanged& change, RoomCallbacks& callbacks);
  void Apply(const protocol::RoomChanged& change, RoomCallbacks& callbacks);
  void Apply(const protocol::RoomAccess& access, RoomCallbacks& callbacks);
  void Apply(const protocol::EventRaised& event, RoomCallbacks& callbacks);
  void Apply(const protocol::Ping& ping, RoomCallbacks& callbacks);

  std::unique_ptr<Link> m_link;
  // Received but not yet handled; events wait here when a callback leaves the room in the middle
  // of a Dispatch.
  std::deque<Link::Event> m_events;
  State m_state = State::Disconnected;
  // Outlives rooms and connections. Its ActorNumber is 0 outside a room.
  Player m_local;
  std::optional<Room> m_room;
  // True from sending a Join until its answer or the end of the connection.
  bool m_isJoining = false;
  // Callbacks due for a departure that has already taken effect here.
  bool m_owesLeftRoom = false;
  bool m_owesDisconnected = false;
};

}  // namespace rooms
