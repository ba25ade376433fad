#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <variant>

#include "battle/sdk/room_types.h"

// The messages between the game and the room server. A message's place in its variant is its number on the wire, so
// new ones go last, and any other change needs a new kVersion.
namespace rooms::protocol {

inline constexpr std::uint32_t kVersion = 1;  // sent with the request to connect

inline constexpr std::size_t kMaxTextBytes = 256;
inline constexpr std::size_t kMaxListLength = 32;  // also the most properties that a player or a room may hold
inline constexpr int kMaxRoomPlayers = 8;
inline constexpr std::size_t kMaxRequestBytes = 8 * 1024;
inline constexpr std::size_t kMaxNoticeBytes = 256 * 1024;  // a full room in which everyone is at every limit

enum class JoinMode { Random, JoinOrCreate, Create };

struct Join {
  JoinMode Mode = JoinMode::Random;
  std::string RoomName;
  RoomOptions Options;
  std::string NickName;
  PropertyTable Properties;
};
struct Leave {};
// No request names a player or a room to act on: both follow from the connection it arrives on.
struct SetPlayerProperties {
  PropertyTable Changes;
};
struct SetRoomProperties {
  PropertyTable Changes;
};
struct RoomAccess {
  bool IsOpen = true;
  bool IsVisible = true;
};
struct RaiseEvent {
  std::uint8_t Code = 0;
  Value Content;
  ReceiverGroup Receivers = ReceiverGroup::Others;
};
// Sent straight back, which tells the sender that all it sent before has been dealt with.
struct Ping {};

using Request = std::variant<Join, Leave, SetPlayerProperties, SetRoomProperties, RoomAccess, RaiseEvent, Ping>;

struct Joined {
  int ActorNumber = 0;
  Room State;
};
struct JoinFailed {
  JoinMode Mode = JoinMode::Random;
};
struct PlayerEntered {
  Player Newcomer;
};
struct PlayerLeft {
  int ActorNumber = 0;
  int MasterActor = 0;
};
struct PlayerChanged {
  int ActorNumber = 0;
  PropertyTable Changes;
};
struct RoomChanged {
  PropertyTable Changes;
};
struct EventRaised {
  std::uint8_t Code = 0;
  Value Content;
};

using Notice = std::variant<Joined, JoinFailed, PlayerEntered, PlayerLeft, PlayerChanged, RoomChanged, RoomAccess,
                            EventRaised, Ping>;

// The fields of each record in their order on the wire, for both reading and writing.
inline auto Fields(Player& m) { return std::tie(m.ActorNumber, m.NickName, m.CustomProperties); }
inline auto Fields(RoomOptions& m) { return std::tie(m.IsVisible, m.IsOpen, m.MaxPlayers, m.CustomRoomProperties); }
inline auto Fields(Room& m) {
  return std::tie(m.Name, m.IsVisible, m.IsOpen, m.MasterActor, m.CustomProperties, m.Players);
}
inline auto Fields(PropertyTable::Entry& m) { return std::tie(m.first, m.second); }
inline auto Fields(Join& m) { return std::tie(m.Mode, m.RoomName, m.Options, m.NickName, m.Properties); }
inline auto Fields(SetPlayerProperties& m) { return std::tie(m.Changes); }
inline auto Fields(SetRoomProperties& m) { return std::tie(m.Changes); }
inline auto Fields(RoomAccess& m) { return std::tie(m.IsOpen, m.IsVisible); }
inline auto Fields(RaiseEvent& m) { return std::tie(m.Code, m.Content, m.Receivers); }
inline auto Fields(Joined& m) { return std::tie(m.ActorNumber, m.State); }
inline auto Fields(JoinFailed& m) { return std::tie(m.Mode); }
inline auto Fields(PlayerEntered& m) { return std::tie(m.Newcomer); }
inline auto Fields(PlayerLeft& m) { return std::tie(m.ActorNumber, m.MasterActor); }
inline auto Fields(PlayerChanged& m) { return std::tie(m.ActorNumber, m.Changes); }
inline auto Fields(RoomChanged& m) { return std::tie(m.Changes); }
inline auto Fields(EventRaised& m) { return std::tie(m.Code, m.Content); }

}  // namespace rooms::protocol
