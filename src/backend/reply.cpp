/*
 * Reads a JSON object by key and turns text into typed values. The typed getters go through Text
 * and Value, and Map and List through Nested, so a missing key or an unfit value ends in an
 * exception that names the key. Map, List and Parse build their results with the constructor,
 * which admits objects only.
 */
#include "backend/reply.h"

#include <fmt/format.h>

#include <stdexcept>

#include "backend/string_data.h"
#include "engine/data/text.h"

namespace sonarra {
namespace {

using engine::Json;

[[noreturn]] void Fail(std::string_view key, std::string_view fault) {
  throw std::runtime_error(fmt::format("\"{}\" in the reply is {}", key, fault));
}

// Turns a parser's empty optional into the exception. A rank of "abc" gives: "rank" in the reply
// is not a number.
template <class T>
T Require(std::optional<T> value, std::string_view key, std::string_view fault) {
  if (!value) Fail(key, fault);
  return *std::move(value);
}

}  // namespace

Reply::Reply(Json object) : m_object(std::move(object)) {
  if (!m_object.IsObject()) throw std::runtime_error("Expected a JSON object in the reply");
}

// Text that doesn't parse becomes a default Json and is left to the constructor's check.
Reply Reply::Parse(std::string_view text) { return Reply(Json::Parse(text).value_or(Json())); }

std::vector<std::string> Reply::Keys() const {
  std::vector<std::string> keys;
  for (const Json::Member& member : m_object.Members()) keys.push_back(member.key);
  return keys;
}

// If a key came twice, emplace would keep the first value.
std::map<std::string, std::string> Reply::ToMap() const {
  std::map<std::string, std::string> map;
  for (const Json::Member& member : m_object.Members()) map.emplace(member.key, member.value.AsText());
  return map;
}

std::string Reply::Text(std::string_view key) const { return Value(key).AsText(); }

int Reply::Int(std::string_view key) const { return Require(engine::text::ParseInt(Text(key)), key, "not a number"); }

std::int64_t Reply::Int64(std::string_view key) const {
  return Require(engine::text::ParseInt64(Text(key)), key, "not a number");
}

bool Reply::Bool(std::string_view key) const {
  return Require(engine::text::ParseBool(Text(key)), key, "neither true nor false");
}

Reply Reply::Map(std::string_view key) const { return Reply(Nested(key)); }

std::vector<Reply> Reply::List(std::string_view key) const {
  const Json array = Nested(key);
  if (!array.IsArray()) Fail(key, "not a list");
  std::vector<Reply> list;
  // One item that isn't an object makes the whole list throw.
  for (const Json& item : array.Items()) list.push_back(Reply(item));
  return list;
}

void Reply::ThrowIfError() const {
  if (Has(StringData::Error)) throw std::runtime_error(Text(StringData::Error));
}

const Json& Reply::Value(std::string_view key) const {
  const Json* value = m_object.Find(key);
  if (!value) Fail(key, "missing");
  return *value;
}

Json Reply::Nested(std::string_view key) const {
  const Json& value = Value(key);
  // Unwraps a single level of quoting, so metadata sent as the string "{\"avatar_id\":3}" reads
  // like the object itself.
  return value.IsString() ? Require(Json::Parse(value.AsText()), key, "not JSON") : value;
}

}  // namespace sonarra
