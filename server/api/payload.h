#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace server {

// The game reads every score, rank and amount as a 32-bit integer.
inline constexpr std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// A request's body: one flat JSON object of strings. A body or a value that doesn't fit throws a `Refusal`.
class Payload {
 public:
  static constexpr size_t kMaxNameBytes = 128;

  // An empty body counts as an empty object.
  explicit Payload(const std::string& body);

  bool Has(const std::string& key) const { return m_values.contains(key); }

  // Not empty, and free of control characters.
  std::string Text(const std::string& key, size_t maxBytes = kMaxNameBytes) const;
  // May be missing or empty.
  std::optional<std::string> OptionalText(const std::string& key, size_t maxBytes = kMaxNameBytes) const;
  std::int64_t Integer(const std::string& key, std::int64_t min = 0, std::int64_t max = kMaxInt) const;
  // "True" or "False"; false when missing.
  bool Flag(const std::string& key) const;

 private:
  std::map<std::string, std::string> m_values;
};

}  // namespace server
