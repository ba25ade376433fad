#include "server/rooms/room_registry.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace server {
namespace {

namespace protocol = rooms::protocol;

bool MergeWithinLimit(rooms::PropertyTable& table, const rooms::PropertyTable& changes) {
  rooms::PropertyTable merged = table;
  merged.Merge(changes);
  if (merged.Entries().size() > protocol::kMaxListLength) return false;
  table = std::move(merged);
  return true;
}

bool IsSensible(const protocol::Join& join) {
  return join.Mode == protocol::JoinMode::Random || !join.RoomName.empty();
}

}  // namespace

bool RoomRegistry::HostedRoom::Admits() const { return State.IsOpen && std::cmp_less(Peers.size(), MaxPlayers); }

bool RoomRegistry::HostedRoom::HoldsName(const std::string& name) const {
  return State.Name == name && State.IsVisible && Admits();
}

RoomRegistry::RoomRegistry(Sender send) : m_send(std::move(send)) {}

bool RoomRegistry::Handle(PeerId peer, const protocol::Request& request) {
  const auto handle = [&]<class Message>(const Message& message) {
    if constexpr (std::is_same_v<Message, protocol::Join>) {
      return Join(peer, message);
    } else if constexpr (std::is_same_v<Message, protocol::Ping>) {
      m_send(peer, message);
      return true;
    } else {
      // Outside a room this is no offence: it may have crossed a refused join on the way.
      const auto seat = m_seats.find(peer);
      return seat == m_seats.end() || Apply(seat->second, message);
    }
  };
  return std::visit(handle, request);
}

void RoomRegistry::Remove(PeerId peer) {
  const auto seat = m_seats.extract(peer);
  if (!seat) return;
  HostedRoom& room = *seat.mapped().Room;
  const int actor = seat.mapped().Actor;
  room.Peers.erase(actor);
  std::erase_if(room.State.Players, [actor](const rooms::Player& player) { return player.ActorNumber == actor; });
  if (room.Peers.empty()) {
    m_rooms.erase(seat.mapped().Room);
    return;
  }
  room.State.MasterActor = room.State.Players.front().ActorNumber;
  Broadcast(room, protocol::PlayerLeft{actor, room.State.MasterActor});
}

bool RoomRegistry::Join(PeerId peer, const protocol::Join& join) {
  if (m_seats.contains(peer) || !IsSensible(join)) return false;
  const RoomHandle room = ChooseRoom(join);
  if (room == m_rooms.end()) {
    m_send(peer, protocol::JoinFailed{join.Mode});
    return true;
  }
  const rooms::Player newcomer{++room->LastActor, join.NickName, join.Properties};
  Broadcast(*room, protocol::PlayerEntered{newcomer});
  room->State.Players.push_back(newcomer);
  room->State.MasterActor = room->State.Players.front().ActorNumber;
  room->Peers[newcomer.ActorNumber] = peer;
  m_seats[peer] = {room, newcomer.ActorNumber};
  m_send(peer, protocol::Joined{newcomer.ActorNumber, room->State});
  return true;
}

RoomRegistry::RoomHandle RoomRegistry::ChooseRoom(const protocol::Join& join) {
  if (join.Mode == protocol::JoinMode::Random) {
    return std::ranges::find_if(m_rooms, [](const HostedRoom& room) { return room.State.IsVisible && room.Admits(); });
  }
  if (join.Options.MaxPlayers != kSeatsPerRoom) return m_rooms.end();
  const auto waiting =
      std::ranges::find_if(m_rooms, [&](const HostedRoom& room) { return room.HoldsName(join.RoomName); });
  if (waiting != m_rooms.end()) return join.Mode == protocol::JoinMode::JoinOrCreate ? waiting : m_rooms.end();
  return Open(join);
}

RoomRegistry::RoomHandle RoomRegistry::Open(const protocol::Join& join) {
  HostedRoom& room = m_rooms.emplace_back();
  room.State.Name = join.RoomName;
  room.State.IsOpen = join.Options.IsOpen;
  room.State.IsVisible = join.Options.IsVisible;
  room.State.CustomProperties = join.Options.CustomRoomProperties;
  room.MaxPlayers = join.Options.MaxPlayers;
  return std::prev(m_rooms.end());
}

bool RoomRegistry::Apply(Seat seat, const protocol::Leave& /*leave*/) {
  Remove(seat.Room->Peers.at(seat.Actor));
  return true;
}

bool RoomRegistry::Apply(Seat seat, const protocol::SetPlayerProperties& request) {
  rooms::Player& player = *std::ranges::find(seat.Room->State.Players, seat.Actor, &rooms::Player::ActorNumber);
  if (!MergeWithinLimit(player.CustomProperties, request.Changes)) return false;
  Broadcast(*seat.Room, protocol::PlayerChanged{seat.Actor, request.Changes});
  return true;
}

bool RoomRegistry::Apply(Seat seat, const protocol::SetRoomProperties& request) {
  if (!MergeWithinLimit(seat.Room->State.CustomProperties, request.Changes)) return false;
  Broadcast(*seat.Room, protocol::RoomChanged{request.Changes});
  return true;
}

bool RoomRegistry::Apply(Seat seat, const protocol::RoomAccess& access) {
  rooms::Room& room = seat.Room->State;
  if (seat.Actor == room.MasterActor) {
    room.IsOpen = access.IsOpen;
    room.IsVisible = access.IsVisible;
    Broadcast(*seat.Room, access);
  }
  return true;
}

bool RoomRegistry::Apply(Seat seat, const protocol::RaiseEvent& event) {
  const int exceptActor = event.Receivers == rooms::ReceiverGroup::Others ? seat.Actor : 0;
  Broadcast(*seat.Room, protocol::EventRaised{event.Code, event.Content}, exceptActor);
  return true;
}

void RoomRegistry::Broadcast(const HostedRoom& room, const protocol::Notice& notice, int exceptActor) {
  for (const auto& [actor, peer] : room.Peers) {
    if (actor != exceptActor) m_send(peer, notice);
  }
}

}  // namespace server
