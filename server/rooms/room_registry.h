#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <string>

#include "services/rooms/protocol.h"

namespace server {

// The rooms and their rules, with no network in them.
class RoomRegistry {
 public:
  using PeerId = std::size_t;
  using Sender = std::function<void(PeerId, const rooms::protocol::Notice&)>;

  // Every room of the game is a duel; a room of any other size is refused as a failed join.
  static constexpr int kSeatsPerRoom = 2;

  explicit RoomRegistry(Sender send);

  // False when no honest client would have sent this; the peer should then be dropped.
  [[nodiscard]] bool Handle(PeerId peer, const rooms::protocol::Request& request);
  void Remove(PeerId peer);
  bool Seated(PeerId peer) const { return m_seats.contains(peer); }

 private:
  struct HostedRoom {
    rooms::Room State;
    int MaxPlayers = 0;
    int LastActor = 0;
    std::map<int, PeerId> Peers;  // by actor number

    bool Admits() const;
    // Only an open, listed room with a free seat answers to its name, so a name can stand for many rooms at once.
    bool HoldsName(const std::string& name) const;
  };
  using RoomHandle = std::list<HostedRoom>::iterator;
  struct Seat {
    RoomHandle Room;
    int Actor = 0;
  };

  bool Join(PeerId peer, const rooms::protocol::Join& join);
  // m_rooms.end() when the join is turned down.
  RoomHandle ChooseRoom(const rooms::protocol::Join& join);
  RoomHandle Open(const rooms::protocol::Join& join);
  bool Apply(Seat seat, const rooms::protocol::Leave& leave);
  bool Apply(Seat seat, const rooms::protocol::SetPlayerProperties& request);
  bool Apply(Seat seat, const rooms::protocol::SetRoomProperties& request);
  bool Apply(Seat seat, const rooms::protocol::RoomAccess& access);
  bool Apply(Seat seat, const rooms::protocol::RaiseEvent& event);
  void Broadcast(const HostedRoom& room, const rooms::protocol::Notice& notice, int exceptActor = 0);

  Sender m_send;
  std::list<HostedRoom> m_rooms;  // oldest first, so the longest wait is met first
  std::map<PeerId, Seat> m_seats;
};

}  // namespace server
