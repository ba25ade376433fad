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

std::map<int, RoomRegistry::Occupant>::iterator RoomRegistry::HostedRoom::Opponent(int actor) {
  const auto first = Peers.begin();
  return first->first == actor ? std::next(first) : first;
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
  SetHolding(room.Peers.at(actor), false);
  const Occupant leaving = room.Peers.at(actor);
  if (!leaving.Played && --m_unstarted[leaving.Address] == 0) m_unstarted.erase(leaving.Address);
  room.Peers.erase(actor);
  std::erase_if(room.State.Players, [actor](const rooms::Player& player) { return player.ActorNumber == actor; });
  if (room.Peers.empty()) {
    m_rooms.erase(seat.mapped().Room);
    return;
  }
  room.State.MasterActor = room.State.Players.front().ActorNumber;
  CountHolding(room);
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
    occupant.StartedWithout = false;
  }
  const AddressGroup address = m_addressOf(peer);
  room->Peers[newcomer.ActorNumber] = {.Peer = peer, .Address = address, .SeatedAt = m_judge.Now()};
  ++m_unstarted[address];
  CountHolding(*room);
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
  std::tuple<double, std::size_t> bestRank{};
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
    const std::tuple<double, std::size_t> rank{m_judge.Blames(occupant.Address),
                                               unstarted == m_unstarted.end() ? 0 : unstarted->second};
    if (best == m_rooms.end() || rank < bestRank) {
      best = room;
      bestRank = rank;
    }
  }
  return best;
}

bool RoomRegistry::LooksLikeSquatter(const AddressGroup& address) {
  const auto beyond = [&address](const std::map<AddressGroup, std::size_t>& counts, std::size_t most) {
    const auto count = counts.find(address);
    return count != counts.end() && count->second > most;
  };
  return beyond(m_unstarted, m_rules.crowded) || beyond(m_holding, m_rules.holding) || m_judge.Refused(address);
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
  // Its song has come: whatever its wait cost others was the link's doing, not its own.
  if (request.Changes.Get<bool>(PvPConstant::CustomPlayer_IsReady) == true) {
    Occupant& occupant = seat.Room->Peers.at(seat.Actor);
    occupant.Owed = 0;
    occupant.StartedWithout = occupant.OwesStart = false;
  }
  // Started before its song was loaded, it speaks once it is: ready, then its scores.
  if (seat.Room->PairStarted) SetPlayed(seat.Room->Peers.at(seat.Actor));
  CountHolding(*seat.Room);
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
  // A household playing itself earns nothing, and owes nothing.
  if (WithinOneAddress(room)) return;
  for (auto& [actor, occupant] : room.Peers) {
    if (allReady) {
      m_judge.Credit(occupant.Address);
    } else if (!room.Ready(actor)) {
      // It owes the time its opponent then plays without it, measured when the opponent goes, unless its song comes
      // or it gives up while the opponent is still there.
      occupant.OwesStart = occupant.StartedWithout = true;
    }
  }
  CountHolding(room);
}

void RoomRegistry::JudgeParting(HostedRoom& room, int leaver) {
  Occupant& leaving = room.Peers.at(leaver);
  const bool paired = room.Peers.size() == kSeatsPerRoom;
  // Alone, and gone before its song came, it held its opponent to the end and was never loading: what it was spared
  // is charged now. Leaving its opponent in the room, it only gives up on a slow song, which ends the wait it caused.
  const double owed = std::exchange(leaving.Owed, 0);
  leaving.OwesStart = false;
  if (!paired) m_judge.Blame(leaving.Address, owed);
  if (!paired || WithinOneAddress(room)) return;
  if (room.PairStarted) {
    // Started without its song, the one left behind cost the leaver the time it played alone, a whole battle at most.
    Occupant& staying = room.Opponent(leaver)->second;
    if (std::exchange(staying.OwesStart, false)) staying.Owed += CostSince(room.StartedAt);
    return;
  }
  const int masterActor = room.State.MasterActor;
  Occupant& master = room.Peers.at(masterActor);
  const bool due = m_judge.Now() >= master.SeatedAt + m_rules.countdown;
  const double cost = CostOfParting(room);
  if (leaver != masterActor && due) {
    // It gave up on a start that was due: the master's doing, unless the master's song is still coming.
    if (room.Ready(masterActor)) {
      m_judge.Blame(master.Address, cost);
    } else {
      master.Owed += cost;
    }
  } else if (leaver != masterActor || !due || room.Ready(masterActor)) {
    // It changed its mind, or its song failed: nobody who stays is at fault for that. A master whose start waits only
    // on its own song gives up on the song, as above.
    m_judge.Blame(leaving.Address, cost);
  }
}

double RoomRegistry::CostOfParting(const HostedRoom& room) const {
  return CostSince(std::max(room.Peers.begin()->second.SeatedAt, std::next(room.Peers.begin())->second.SeatedAt));
}

double RoomRegistry::CostSince(PairJudge::Clock::time_point since) const {
  const auto held = std::max<PairJudge::Clock::duration>(m_judge.Now() - since, std::chrono::seconds(1));
  return std::min(1.0, std::chrono::duration<double>(held) / m_rules.patience);
}

bool RoomRegistry::WithinOneAddress(const HostedRoom& room) {
  return std::ranges::adjacent_find(room.Peers, std::ranges::not_equal_to{},
                                    [](const auto& seat) { return seat.second.Address; }) == room.Peers.end();
}

void RoomRegistry::CountHolding(HostedRoom& room) {
  // Alone, or beside its own household, it holds nobody up, whatever it owes for the start it missed.
  const bool judged = room.Peers.size() == kSeatsPerRoom && !WithinOneAddress(room);
  for (auto& [actor, occupant] : room.Peers) {
    bool holding = false;
    if (judged) {
      // A squatter that joins and stays silent looks so from the moment its opponent is ready, long before a start;
      // after one, only a player its opponent started without still keeps it waiting.
      holding = !room.Ready(actor) && room.Ready(room.Opponent(actor)->first) &&
                (!room.PairStarted || occupant.StartedWithout);
    }
    SetHolding(occupant, holding);
  }
}

void RoomRegistry::SetHolding(Occupant& occupant, bool holding) {
  if (std::exchange(occupant.Holding, holding) == holding) return;
  if (holding) {
    ++m_holding[occupant.Address];
  } else if (--m_holding[occupant.Address] == 0) {
    m_holding.erase(occupant.Address);
  }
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
