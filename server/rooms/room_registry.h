#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <string>

#include "server/rooms/address_group.h"
#include "server/rooms/pair_judge.h"
#include "services/rooms/protocol.h"

namespace server {

// The rooms and their rules, with no network in them.
class RoomRegistry {
 public:
  using PeerId = std::size_t;
  using Sender = std::function<void(PeerId, const rooms::protocol::Notice&)>;
  using AddressOf = std::function<AddressGroup(PeerId)>;

  struct Rules {
    // Places that one address holds unstarted at once (waiting, or in a pair that has not started) past which it is
    // taken for a squatter: far more than a household or a café has searching at once.
    std::size_t crowded = 16;
    // Players of one address holding their opponents up (see `Occupant::Holding`), past which it is taken for a
    // squatter: more than a household has slow phones loading at once.
    std::size_t holding = 3;
    // A game closes its room when its lobby's countdown ends, so a room waiting longer than this for its player's
    // opponent is not a game's.
    std::chrono::seconds lobby{40};
    // A master's countdown ends this long after it is seated, and it starts then, whether its own song is in or not.
    std::chrono::seconds countdown{30};
    // A player that is not master waits this long for its start, so a pair that keeps it so long costs a whole blame.
    std::chrono::seconds patience{35};
  };

  // Every room of the game is a duel; a room of any other size is refused as a failed join.
  static constexpr int kSeatsPerRoom = 2;

  RoomRegistry(Sender send, AddressOf addressOf, PairJudge& judge, const Rules& rules);

  // False when no honest client would have sent this; the peer should then be dropped.
  [[nodiscard]] bool Handle(PeerId peer, const rooms::protocol::Request& request);
  void Remove(PeerId peer);
  bool Seated(PeerId peer) const { return m_seats.contains(peer); }
  // Seated beside a pair's start, or having played one alone: not a place to take back from its address.
  bool Started(PeerId peer) const;

 private:
  struct Occupant {
    PeerId Peer = 0;
    AddressGroup Address{};
    PairJudge::Clock::time_point SeatedAt{};
    // Said ready at a start in this room, or spoke after one: this place has been played.
    bool Played = false;
    // Blame held back while its song may still be coming: forgiven when it says ready, or gives up with its opponent
    // still there, and charged if it leaves alone first.
    double Owed = 0;
    // Started while not ready, beside the opponent it was paired with then, and not ready since; a newcomer clears it.
    bool StartedWithout = false;
    // What that start cost is measured when its opponent leaves: the time the opponent spent without it.
    bool OwesStart = false;
    // Not ready, beside a ready opponent of another address, either before their first start or after a start
    // without it: counted against its address. A pair that were both started without their songs wait for neither.
    bool Holding = false;
  };
  struct HostedRoom {
    rooms::Room State;
    int MaxPlayers = 0;
    int LastActor = 0;
    std::map<int, Occupant> Peers;  // by actor number
    // The present pair's master has started its battle. Breaking up is judged only before that; after it, only what
    // a player that was not ready at the start owes for it.
    bool PairStarted = false;
    PairJudge::Clock::time_point StartedAt{};

    bool Admits() const;
    // Only an open, listed room with a free seat answers to its name, so a name can stand for many rooms at once.
    bool HoldsName(const std::string& name) const;
    bool Ready(int actor) const;
    // In a room of two, the other seat.
    std::map<int, Occupant>::iterator Opponent(int actor);
  };
  using RoomHandle = std::list<HostedRoom>::iterator;
  struct Seat {
    RoomHandle Room;
    int Actor = 0;
  };

  bool Join(PeerId peer, const rooms::protocol::Join& join);
  // m_rooms.end() when the join is turned down.
  RoomHandle ChooseRoom(const rooms::protocol::Join& join, const AddressGroup& address);
  // The waiting room that suits a newcomer from `address` best, or m_rooms.end().
  RoomHandle Choose(const AddressGroup& address, const std::function<bool(const HostedRoom&)>& waits);
  // Many places waiting or unstarted at once, more players holding others up than a household has slow phones, or
  // refused.
  bool LooksLikeSquatter(const AddressGroup& address);
  RoomHandle Open(const rooms::protocol::Join& join);
  void Start(HostedRoom& room);
  void JudgeParting(HostedRoom& room, int leaver);
  // Of one lobby's wait, what a pair that broke up now cost the one left in it: a changed mind costs a sliver.
  double CostOfParting(const HostedRoom& room) const;
  // Of one lobby's wait, at least a second's worth and at most one, what `since` has taken until now.
  double CostSince(PairJudge::Clock::time_point since) const;
  void SetPlayed(Occupant& occupant);
  // Who in the room holds its opponent up, as `Occupant::Holding` says, after anything that may have changed it.
  void CountHolding(HostedRoom& room);
  void SetHolding(Occupant& occupant, bool holding);
  // A pair of one household keeps nobody else from a battle, so it is never judged.
  static bool WithinOneAddress(const HostedRoom& room);
  bool Apply(Seat seat, const rooms::protocol::Leave& leave);
  bool Apply(Seat seat, const rooms::protocol::SetPlayerProperties& request);
  bool Apply(Seat seat, const rooms::protocol::SetRoomProperties& request);
  bool Apply(Seat seat, const rooms::protocol::RoomAccess& access);
  bool Apply(Seat seat, const rooms::protocol::RaiseEvent& event);
  void Broadcast(const HostedRoom& room, const rooms::protocol::Notice& notice, int exceptActor = 0);

  Sender m_send;
  AddressOf m_addressOf;
  PairJudge& m_judge;
  Rules m_rules;
  std::map<AddressGroup, std::size_t> m_unstarted;  // seated places not yet played, by address
  std::map<AddressGroup, std::size_t> m_holding;    // seated players holding their opponents up, by address
  std::list<HostedRoom> m_rooms;                    // oldest first, so the longest wait is met first
  std::map<PeerId, Seat> m_seats;
};

}  // namespace server
