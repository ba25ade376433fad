#include "server/rooms/room_registry.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

#include "battle/pvp_constant.h"

namespace server {
namespace {

namespace protocol = rooms::protocol;
using sonarra::PvPConstant;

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

bool RoomRegistry::HostedRoom::Ready(int actor) const {
  const auto player = std::ranges::find(State.Players, actor, &rooms::Player::ActorNumber);
  return player != State.Players.end() &&
         player->CustomProperties.Get<bool>(PvPConstant::CustomPlayer_IsReady).value_or(false);
}

RoomRegistry::RoomRegistry(Sender send, AddressOf addressOf, PairJudge& judge, const Rules& rules)
    : m_send(std::move(send)), m_addressOf(std::move(addressOf)), m_judge(judge), m_rules(rules) {}

bool RoomRegistry::Started(PeerId peer) const {
  const auto seat = m_seats.find(peer);
  if (seat == m_seats.end()) return false;
  return seat->second.Room->PairStarted || seat->second.Room->Peers.at(seat->second.Actor).Played;
}

void RoomRegistry::Sweep() {
  const auto now = m_judge.Now();
  for (HostedRoom& room : m_rooms) {
    if (!room.PairStarted || now - room.StartedAt < m_rules.silence || WithinOneAddress(room)) continue;
    for (auto& [actor, occupant] : room.Peers) {
      if (!occupant.Played && !std::exchange(occupant.Judged, true)) m_judge.Blame(occupant.Address);
    }
  }
}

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
  JudgeParting(room, actor);
  const Occupant leaving = room.Peers.at(actor);
  if (!leaving.Played && --m_unstarted[leaving.Address] == 0) m_unstarted.erase(leaving.Address);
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
  const RoomHandle room = ChooseRoom(join, m_addressOf(peer));
  if (room == m_rooms.end()) {
    m_send(peer, protocol::JoinFailed{join.Mode});
    return true;
  }
  const rooms::Player newcomer{++room->LastActor, join.NickName, join.Properties};
  Broadcast(*room, protocol::PlayerEntered{newcomer});
  room->State.Players.push_back(newcomer);
  room->State.MasterActor = room->State.Players.front().ActorNumber;
  // A new pair, with nothing played between them yet.
  room->PairStarted = false;
  for (auto& [actor, occupant] : room->Peers) {
    if (std::exchange(occupant.Played, false)) ++m_unstarted[occupant.Address];
    occupant.Judged = false;
  }
  const AddressGroup address = m_addressOf(peer);
  room->Peers[newcomer.ActorNumber] = {.Peer = peer, .Address = address, .SeatedAt = m_judge.Now()};
  ++m_unstarted[address];
  m_seats[peer] = {room, newcomer.ActorNumber};
  m_send(peer, protocol::Joined{newcomer.ActorNumber, room->State});
  return true;
}

RoomRegistry::RoomHandle RoomRegistry::ChooseRoom(const protocol::Join& join, const AddressGroup& address) {
  if (join.Mode == protocol::JoinMode::Random) {
    return Choose(address, [](const HostedRoom& room) { return room.State.IsVisible && room.Admits(); });
  }
  if (join.Options.MaxPlayers != kSeatsPerRoom) return m_rooms.end();
  // A room that this newcomer would be kept from stands in nobody's way.
  const auto waiting = Choose(address, [&](const HostedRoom& room) { return room.HoldsName(join.RoomName); });
  if (waiting == m_rooms.end()) return Open(join);
  return join.Mode == protocol::JoinMode::JoinOrCreate ? waiting : m_rooms.end();
}

RoomRegistry::RoomHandle RoomRegistry::Choose(const AddressGroup& address,
                                              const std::function<bool(const HostedRoom&)>& waits) {
  const auto now = m_judge.Now();
  const bool squatter = LooksLikeSquatter(address);
  RoomHandle best = m_rooms.end();
  std::tuple<int, std::size_t> bestRank{};
  // Oldest first, so that among equals the longest wait is met first.
  for (auto room = m_rooms.begin(); room != m_rooms.end(); ++room) {
    if (!waits(*room) || room->Peers.empty()) continue;
    const Occupant& occupant = room->Peers.begin()->second;
    // A household meets its own members whatever it looks like; nobody else meets a squatter, nor is met by one.
    if (occupant.Address != address &&
        (squatter || LooksLikeSquatter(occupant.Address) || now - occupant.SeatedAt > m_rules.lobby)) {
      continue;
    }
    const auto unstarted = m_unstarted.find(occupant.Address);
    const std::tuple<int, std::size_t> rank{m_judge.Blames(occupant.Address),
                                            unstarted == m_unstarted.end() ? 0 : unstarted->second};
    if (best == m_rooms.end() || rank < bestRank) {
      best = room;
      bestRank = rank;
    }
  }
  return best;
}

bool RoomRegistry::LooksLikeSquatter(const AddressGroup& address) {
  const auto unstarted = m_unstarted.find(address);
  return (unstarted != m_unstarted.end() && unstarted->second > m_rules.crowded) || m_judge.Refused(address);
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
  Remove(seat.Room->Peers.at(seat.Actor).Peer);
  return true;
}

bool RoomRegistry::Apply(Seat seat, const protocol::SetPlayerProperties& request) {
  rooms::Player& player = *std::ranges::find(seat.Room->State.Players, seat.Actor, &rooms::Player::ActorNumber);
  if (!MergeWithinLimit(player.CustomProperties, request.Changes)) return false;
  // Started before its song was loaded, it speaks once it is: ready, then its scores.
  if (seat.Room->PairStarted) SetPlayed(seat.Room->Peers.at(seat.Actor));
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
    // Waiting again, whatever was played in it.
    if (access.IsOpen) {
      for (auto& [actor, occupant] : seat.Room->Peers) {
        if (std::exchange(occupant.Played, false)) ++m_unstarted[occupant.Address];
      }
    }
    Broadcast(*seat.Room, access);
  }
  return true;
}

bool RoomRegistry::Apply(Seat seat, const protocol::RaiseEvent& event) {
  if (event.Code == PvPConstant::EventCode_LoadLevel && seat.Actor == seat.Room->State.MasterActor) {
    Start(*seat.Room);
  }
  const int exceptActor = event.Receivers == rooms::ReceiverGroup::Others ? seat.Actor : 0;
  Broadcast(*seat.Room, protocol::EventRaised{event.Code, event.Content}, exceptActor);
  return true;
}

void RoomRegistry::Start(HostedRoom& room) {
  if (room.PairStarted) return;
  bool allReady = true;
  for (auto& [actor, occupant] : room.Peers) {
    if (room.Ready(actor)) {
      SetPlayed(occupant);
    } else {
      allReady = false;
    }
  }
  // Alone, it plays the computer: there is no pair to judge.
  if (room.Peers.size() != kSeatsPerRoom) return;
  room.PairStarted = true;
  room.StartedAt = m_judge.Now();
  const Occupant& one = room.Peers.begin()->second;
  const Occupant& other = std::next(room.Peers.begin())->second;
  // A household playing itself earns nothing.
  if (allReady && one.Address != other.Address) {
    m_judge.Credit(one.Address);
    m_judge.Credit(other.Address);
  }
}

void RoomRegistry::JudgeParting(HostedRoom& room, int leaver) {
  if (room.Peers.size() != kSeatsPerRoom || WithinOneAddress(room)) return;
  if (room.PairStarted) {
    // Started without having said ready, and silent since: it was never going to play.
    for (auto& [actor, occupant] : room.Peers) {
      if (!occupant.Played && !std::exchange(occupant.Judged, true)) m_judge.Blame(occupant.Address);
    }
    return;
  }
  const int stayer =
      room.Peers.begin()->first == leaver ? std::next(room.Peers.begin())->first : room.Peers.begin()->first;
  const bool leaverReady = room.Ready(leaver);
  const bool stayerReady = room.Ready(stayer);
  int blamed = leaver;
  if (leaverReady != stayerReady) {
    blamed = leaverReady ? stayer : leaver;
  } else if (leaverReady) {
    blamed = room.State.MasterActor;  // both were ready, and the master never started
  }
  m_judge.Blame(room.Peers.at(blamed).Address);
}

bool RoomRegistry::WithinOneAddress(const HostedRoom& room) {
  return std::ranges::adjacent_find(room.Peers, std::ranges::not_equal_to{},
                                    [](const auto& seat) { return seat.second.Address; }) == room.Peers.end();
}

void RoomRegistry::SetPlayed(Occupant& occupant) {
  if (std::exchange(occupant.Played, true)) return;
  if (--m_unstarted[occupant.Address] == 0) m_unstarted.erase(occupant.Address);
}

void RoomRegistry::Broadcast(const HostedRoom& room, const protocol::Notice& notice, int exceptActor) {
  for (const auto& [actor, occupant] : room.Peers) {
    if (actor != exceptActor) m_send(occupant.Peer, notice);
  }
}

}  // namespace server
