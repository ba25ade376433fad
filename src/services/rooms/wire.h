/*
 * Turns Request and Notice values into bytes and back. Writer and Reader walk a message in the
 * same way: the variant's index first, then the fields in the order that Fields lists them, down
 * to single bytes. Every Write therefore needs a Read that takes the same bytes in the same order.
 * Limits are checked on reading alone, so a sender must keep within them or its message is
 * refused. Encode and Decode are the entry points.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "services/rooms/protocol.h"

// Messages as bytes: an integer is four bytes, lowest first; a flag, an enumeration and a variant's index are one; a
// text or a list follows its length.
namespace rooms::protocol {

class Writer {
 public:
  // Moves the bytes out, so a Writer serves for one message.
  std::string Take() { return std::move(m_bytes); }

  void Write(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
  // 300 is 0x12C and becomes the bytes 2C 01 00 00; -1 becomes four bytes of FF.
  void Write(int value) {
    for (int shift = 0; shift < 32; shift += 8) Write(static_cast<std::uint8_t>(value >> shift));
  }
  void Write(const std::string& text) {
    // Counts bytes, not characters, as does the reader's limit.
    Write(static_cast<int>(text.size()));
    m_bytes += text;
  }
  void Write(const PropertyTable& table) { Write(table.Entries()); }

  template <class T>
  void Write(const std::vector<T>& list) {
    Write(static_cast<int>(list.size()));
    for (const T& item : list) Write(item);
  }

  template <class... T>
  void Write(const std::variant<T...>& choice) {
    // RoomAccess is number 4 among the requests, so one that is open but not visible is written as
    // 4, 1, 0. An empty record such as Leave is its index alone.
    Write(static_cast<std::uint8_t>(choice.index()));
    std::visit([this](const auto& held) { this->Write(held); }, choice);
  }

  template <class T>
  void Write(T value) {
    if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
      Write(static_cast<std::uint8_t>(value));
    } else if constexpr (!std::is_empty_v<T>) {
      // The fold over the comma writes the fields from left to right. The record is taken by value
      // because Fields wants one it may change.
      std::apply([this](const auto&... field) { (this->Write(field), ...); }, Fields(value));
    }
  }

 private:
  std::string m_bytes;
};

// Trusts nothing: each Read is false when the bytes run out or a value is beyond its limit.
class Reader {
 public:
  // Keeps a view only, so the bytes must outlive the Reader.
  explicit Reader(std::string_view bytes) : m_rest(bytes) {}

  bool AtEnd() const { return m_rest.empty(); }

  bool Read(std::uint8_t& value) {
    if (m_rest.empty()) return false;
    value = static_cast<std::uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return true;
  }
  bool Read(bool& value) { return ReadUpTo(value, true); }
  // Names the highest enumerator, so one added after it would be refused until this line changes
  // too.
  bool Read(JoinMode& value) { return ReadUpTo(value, JoinMode::Create); }
  bool Read(ReceiverGroup& value) { return ReadUpTo(value, ReceiverGroup::All); }

  bool Read(int& value) {
    // Gathered unsigned, since the top byte may reach the sign bit.
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      std::uint8_t byte = 0;
      if (!Read(byte)) return false;
      bits |= std::uint32_t{byte} << shift;
    }
    value = static_cast<int>(bits);
    return true;
  }

  bool Read(std::string& text) {
    const auto length = ReadLength(kMaxTextBytes);
    // The length is checked against what is left, so a text cut short fails instead of being read
    // as a shorter one.
    if (!length || *length > m_rest.size()) return false;
    text = m_rest.substr(0, *length);
    m_rest.remove_prefix(*length);
    return true;
  }

  bool Read(PropertyTable& table) {
    std::vector<PropertyTable::Entry> entries;
    if (!Read(entries)) return false;
    for (auto& [key, value] : entries) table.Set(key, std::move(value));
    return true;
  }

  template <class T>
  bool Read(std::vector<T>& list) {
    const auto length = ReadLength(kMaxListLength);
    if (!length) return false;
    // The limit was checked before this, so a false length can't make the list allocate more than
    // kMaxListLength items.
    list.resize(*length);
    return std::ranges::all_of(list, [this](T& item) { return this->Read(item); });
  }

  template <class... T>
  bool Read(std::variant<T...>& choice) {
    std::uint8_t index = 0;
    if (!Read(index)) return false;
    std::uint8_t candidate = 0;
    // The candidate counts up through the alternatives, and only the one whose number equals the
    // index is created and read. Index 4 of a Request passes over four types and reads a
    // RoomAccess; index 7 matches none and gives false.
    return ((candidate++ == index && Read(choice.template emplace<T>())) || ...);
  }

  template <class T>
  bool Read([[maybe_unused]] T& record) {
    if constexpr (std::is_empty_v<T>) {
      return true;
    } else {
      // Stops at the first field that fails. Earlier fields are then already filled in, so a
      // record must not be used after a false.
      return std::apply([this](auto&... field) { return (this->Read(field) && ...); }, Fields(record));
    }
  }

 private:
  template <class T>
  bool ReadUpTo(T& value, T last) {
    std::uint8_t byte = 0;
    if (!Read(byte) || byte > static_cast<std::uint8_t>(last)) return false;
    value = static_cast<T>(byte);
    return true;
  }

  std::optional<std::size_t> ReadLength(std::size_t limit) {
    int length = 0;
    // cmp_greater compares the signed length with the unsigned limit by value. A negative length
    // is refused before that.
    if (!Read(length) || length < 0 || std::cmp_greater(length, limit)) return std::nullopt;
    return length;
  }

  std::string_view m_rest;
};

// Message is Request or Notice.
template <class Message>
std::string Encode(const std::type_identity_t<Message>& message) {
  // The parameter's type can't be deduced, so callers must name Message. Otherwise a bare
  // SetRoomProperties would be written without the index that Decode needs.
  Writer writer;
  writer.Write(message);
  return writer.Take();
}

template <class Message>
std::optional<Message> Decode(std::string_view bytes) {
  Reader reader(bytes);
  Message message;
  // Bytes left over after a complete message refuse it as well, and a half-read message is never
  // handed out.
  if (!reader.Read(message) || !reader.AtEnd()) return std::nullopt;
  return message;
}

}  // namespace rooms::protocol
