/*
 * Parses a body once into a map of strings, then checks each value when it is asked for. Limits
 * and formats therefore apply only to the keys that a handler reads, and each fault becomes a
 * `BadRequest` that names the key.
 */
#include "server/api/payload.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "server/http/refusal.h"

namespace server {
namespace {

[[noreturn]] void Refuse(const std::string& key, const char* fault) { throw Refusal(Status::BadRequest, key + fault); }

// Unsigned, because the bytes of non-ASCII UTF-8 letters would be negative in a signed char and
// count as control characters.
bool IsControl(unsigned char c) { return c < ' '; }

}  // namespace

Payload::Payload(const std::string& body) {
  if (body.empty()) return;
  // With exceptions off, broken JSON gives a discarded value, which fails the object test below.
  const auto object = nlohmann::json::parse(body, nullptr, false);
  if (!object.is_object()) Refuse("the body", " is not a JSON object");
  for (const auto& [key, value] : object.items()) {
    if (!value.is_string()) Refuse("the body", " holds a value that is not a string");
    m_values.emplace(key, value.get<std::string>());
  }
}

std::string Payload::Text(const std::string& key, size_t maxBytes) const {
  std::string text = OptionalText(key, maxBytes).value_or("");
  if (text.empty()) Refuse(key, " is missing");
  return text;
}

std::optional<std::string> Payload::OptionalText(const std::string& key, size_t maxBytes) const {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return std::nullopt;
  if (found->second.size() > maxBytes) Refuse(key, " is too long");
  if (std::ranges::any_of(found->second, IsControl)) Refuse(key, " holds a control character");
  return found->second;
}

std::int64_t Payload::Integer(const std::string& key, std::int64_t min, std::int64_t max) const {
  const std::string text = Text(key);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12.5" stops at the point, so `end` falls short; a number beyond 64 bits sets `error`.
  if (error != std::errc{} || end != text.data() + text.size()) Refuse(key, " is not a whole number");
  if (value < min || value > max) Refuse(key, " is out of range");
  return value;
}

bool Payload::Flag(const std::string& key) const {
  // Only a missing flag counts as "False"; an empty one is refused.
  const std::string text = OptionalText(key).value_or("False");
  if (text != "True" && text != "False") Refuse(key, " is neither True nor False");
  return text == "True";
}

}  // namespace server
