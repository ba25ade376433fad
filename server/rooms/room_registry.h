#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "services/rooms/protocol.h"

namespace server {

// The rooms and their rules, with no network in them.
class RoomRegistry {
 public:
  using PeerId = std::size_t;
  using Sender = std::function<void(PeerId, const rooms::protocol::Notice&)>;

  explicit RoomRegistry(Sender send);

  // False when no honest client would have sent this; the peer should then be dropped.
  [[nodiscard]] bool Handle(PeerId peer, const rooms::protocol::Request& request);
  void Remove(PeerId peer);

 private:
  struct HostedRoom {
    rooms::Room State;
    int MaxPlayers = 0;
    int LastActor = 0;
    std::map<int, PeerId> Peers;  // by actor number

    bool Admits() const;
  };
  struct Seat {
    HostedRoom* Room = nullptr;
    int Actor = 0;
  };

  bool Join(PeerId peer, const rooms::protocol::Join& join);
  HostedRoom* ChooseRoom(const rooms::protocol::Join& join);
  bool Apply(Seat seat, const rooms::protocol::Leave& leave);
  bool Apply(Seat seat, const rooms::protocol::SetPlayerProperties& request);
  bool Apply(Seat seat, const rooms::protocol::SetRoomProperties& request);
  bool Apply(Seat seat, const rooms::protocol::RoomAccess& access);
  bool Apply(Seat seat, const rooms::protocol::RaiseEvent& event);
  void Broadcast(const HostedRoom& room, const rooms::protocol::Notice& notice, int exceptActor = 0);

  Sender m_send;
  std::map<std::string, HostedRoom> m_rooms;
  std::map<PeerId, Seat> m_seats;
};

}  // namespace server
