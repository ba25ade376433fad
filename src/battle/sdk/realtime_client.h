#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/sdk/room_types.h"

namespace rooms {

// What the room service reports. The client's state already reflects a change when its callback runs.
class RoomCallbacks {
 public:
  virtual ~RoomCallbacks() = default;

  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRandomFailed() {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const Player& /*player*/) {}
  virtual void OnPlayerLeftRoom(const Player& /*player*/) {}
  // Reaches every player of the room, the writer included.
  virtual void OnPlayerPropertiesUpdate(const Player& /*player*/, const PropertyTable& /*changed*/) {}
  virtual void OnEvent(std::uint8_t /*code*/, const Value& /*content*/) {}
};

// The room service, as the battle sees it. Main thread only; no call waits for the network.
class RealtimeClient {
 public:
  virtual ~RealtimeClient() = default;

  // Reports what has happened since the last call, in order. The connection lives on however rarely this is called.
  virtual void Dispatch(RoomCallbacks& callbacks) = 0;

  virtual void ConnectUsingSettings() = 0;
  // Always answered by OnDisconnected, even with no connection, so that a caller can wait for it.
  virtual void Disconnect() = 0;
  virtual bool IsConnected() const = 0;

  // Takes effect at the next join.
  virtual void SetNickName(const std::string& name) = 0;
  // In a room, a change shows once the server has echoed it, so that all players see one order of changes.
  virtual void SetPlayerProperties(const PropertyTable& changes) = 0;
  virtual const Player& LocalPlayer() const = 0;

  virtual void JoinRandomRoom() = 0;
  virtual void JoinOrCreateRoom(const std::string& name, const RoomOptions& options) = 0;
  virtual void CreateRoom(const std::string& name, const RoomOptions& options) = 0;
  virtual void LeaveRoom() = 0;
  // Null outside a room.
  virtual const Room* CurrentRoom() const = 0;

  virtual void SetRoomProperties(const PropertyTable& changes) = 0;
  // Only the master's word counts.
  virtual void SetRoomAccess(bool isOpen, bool isVisible) = 0;
  virtual void RaiseEvent(std::uint8_t code, const Value& content, RaiseEventOptions options, SendOptions send) = 0;

  bool InRoom() const { return CurrentRoom() != nullptr; }
  bool IsLocal(const Player& player) const { return player.ActorNumber == LocalPlayer().ActorNumber; }
  bool IsMasterClient() const { return InRoom() && CurrentRoom()->MasterActor == LocalPlayer().ActorNumber; }
  std::vector<Player> PlayerList() const { return InRoom() ? CurrentRoom()->Players : std::vector<Player>{}; }

  std::vector<Player> PlayerListOthers() const {
    std::vector<Player> others = PlayerList();
    std::erase_if(others, [this](const Player& player) { return IsLocal(player); });
    return others;
  }
};

}  // namespace rooms
