#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_value.h"
#include "engine/data/record.h"

// Records, and anything else that can be a record's field, to and from JSON. On reading, unknown keys are ignored and a
// missing or null one keeps its field's default; malformed text or a value of the wrong type gives nothing.
namespace engine {

template <class T>
Json ToJsonValue(const T& record) {
  return codec::Encode(record);
}

template <class T>
std::string ToJson(const T& record) {
  return ToJsonValue(record).Dump();
}

template <class T>
std::optional<T> FromJsonValue(const Json& json) {
  std::optional<T> record(std::in_place);
  if (json.IsNull() || !codec::Decode(json, *record)) record.reset();
  return record;
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json) return std::nullopt;
  return FromJsonValue<T>(*json);
}

}  // namespace engine
