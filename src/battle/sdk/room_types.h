#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rooms {

// A property's value or an event's content; std::monostate stands for none.
using Value = std::variant<std::monostate, bool, int, std::string, std::vector<int>>;

// Named values, kept in the order in which they were first set.
class PropertyTable {
 public:
  using Entry = std::pair<std::string, Value>;

  PropertyTable() = default;
  PropertyTable(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  void Set(std::string_view key, Value value) {
    const auto entry = std::ranges::find(m_entries, key, &Entry::first);
    if (entry == m_entries.end()) {
      m_entries.emplace_back(key, std::move(value));
    } else {
      entry->second = std::move(value);
    }
  }

  void Merge(const PropertyTable& changes) {
    for (const auto& [key, value] : changes.m_entries) Set(key, value);
  }

  // Other devices write these tables, so a value of the wrong type reads as absent.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::first);
    if (entry == m_entries.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
  }

  const std::vector<Entry>& Entries() const { return m_entries; }
  bool operator==(const PropertyTable&) const = default;

 private:
  std::vector<Entry> m_entries;
};

struct Player {
  int ActorNumber = 0;  // from 1, in the order of joining; 0 outside a room
  std::string NickName;
  PropertyTable CustomProperties;
};

struct RoomOptions {
  bool IsVisible = true;
  bool IsOpen = true;
  int MaxPlayers = 2;
  PropertyTable CustomRoomProperties;
};

struct Room {
  std::string Name;
  bool IsVisible = true;
  bool IsOpen = true;
  int MasterActor = 0;
  PropertyTable CustomProperties;
  std::vector<Player> Players;  // in the order of joining
};

enum class DisconnectCause {
  ByClient,       // this device asked for it
  CannotConnect,  // no server answered
  ByServer,       // the server shut down or dropped this device
  Timeout,        // the server fell silent
};

enum class ReceiverGroup { Others, All };

struct RaiseEventOptions {
  ReceiverGroup Receivers = ReceiverGroup::Others;
};

struct SendOptions {
  bool Reliability = true;  // false permits a loss; it never asks for one
};

}  // namespace rooms
