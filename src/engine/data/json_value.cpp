#include "engine/data/json_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

constexpr double kInt64Limit = 0x1p63;

// The double that prints as the float does, so that 0.1f is written "0.1" and not "0.10000000149011612".
double Widen(float value) {
  char digits[32];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  double wide = value;
  std::from_chars(digits, end, wide);
  return wide;
}

void DumpString(const std::string& text, std::string& out) {
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (plain) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void DumpReal(double value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  const std::string digits = fmt::to_string(value);
  out += digits;
  if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

}  // namespace

// Receives the parser's events; the method names are the parser's.
class Json::Builder {
 public:
  Builder() = default;
  Builder(std::string_view streamedKey, const ItemSink* take) : m_streamedKey(streamedKey), m_take(take) {}

  Json Take() { return std::move(m_root); }

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) {
    m_isKeyStreamed = false;
    return Open(Object());
  }
  bool start_array(std::size_t) {
    // A repeated key starts again from 0, as the last of them counts.
    if (std::exchange(m_isKeyStreamed, false)) m_isStreaming = true, m_streamedCount = 0;
    return Open(Array());
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    m_isKeyStreamed = m_take && m_open.size() == 1 && name == m_streamedKey;
    // Not searching for a repeated key keeps parsing linear; Find() lets the last one win.
    m_open.back().m_members.push_back({std::move(name), {}});
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

 private:
  bool Add(Json value) {
    m_isKeyStreamed = false;
    if (m_isStreaming && m_open.size() == kStreamedDepth) return (*m_take)(m_streamedCount++, std::move(value));
    if (m_open.empty()) {
      m_root = std::move(value);
    } else if (m_open.back().IsArray()) {
      m_open.back().m_items.push_back(std::move(value));
    } else {
      m_open.back().m_members.back().value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    m_open.push_back(std::move(container));
    return m_open.size() <= kMaxDepth;
  }

  bool Close() {
    if (m_isStreaming && m_open.size() == kStreamedDepth) m_isStreaming = false;
    Json container = std::move(m_open.back());
    m_open.pop_back();
    return Add(std::move(container));
  }

  // The root object, then the streamed array.
  static constexpr std::size_t kStreamedDepth = 2;

  Json m_root;
  std::vector<Json> m_open;
  std::string_view m_streamedKey;
  const ItemSink* m_take = nullptr;
  bool m_isKeyStreamed = false;
  bool m_isStreaming = false;
  std::size_t m_streamedCount = 0;
};

Json::Json() = default;
Json::Json(bool value) : m_type(Type::Bool), m_integer(value) {}
Json::Json(std::int64_t value) : m_type(Type::Integer), m_integer(value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : m_type(Type::Real), m_real(value) {}
Json::Json(std::string value) : m_type(Type::String), m_string(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Copies first, because `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json Json::Array() {
  Json array;
  array.m_type = Type::Array;
  return array;
}

Json Json::Object() {
  Json object;
  object.m_type = Type::Object;
  return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return builder.Take();
}

std::optional<Json> Json::Parse(std::string_view text, std::string_view key, const ItemSink& take) {
  Builder builder(key, &take);
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return builder.Take();
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  const char* separator = "";
  switch (m_type) {
    case Type::Null:
      out += "null";
      break;
    case Type::Bool:
      out += m_integer != 0 ? "true" : "false";
      break;
    case Type::Integer:
      out += std::to_string(m_integer);
      break;
    case Type::Real:
      DumpReal(m_real, out);
      break;
    case Type::String:
      DumpString(m_string, out);
      break;
    case Type::Array:
      out += '[';
      for (const Json& item : m_items) {
        out += std::exchange(separator, ",");
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Type::Object:
      out += '{';
      for (const Member& member : m_members) {
        out += std::exchange(separator, ",");
        DumpString(member.key, out);
        out += ':';
        member.value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

std::optional<bool> Json::AsBool() const {
  if (m_type != Type::Bool) return std::nullopt;
  return m_integer != 0;
}

std::optional<int> Json::AsInt() const {
  const std::optional<std::int64_t> value = AsInt64();
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::int64_t> Json::AsInt64() const {
  if (m_type == Type::Integer) return m_integer;
  if (m_type != Type::Real || std::trunc(m_real) != m_real || std::abs(m_real) >= kInt64Limit) return std::nullopt;
  return static_cast<std::int64_t>(m_real);
}

std::optional<double> Json::AsDouble() const {
  if (!IsNumber()) return std::nullopt;
  return m_type == Type::Real ? m_real : static_cast<double>(m_integer);
}

std::optional<std::string> Json::AsString() const {
  if (!IsString()) return std::nullopt;
  return m_string;
}

std::string Json::AsText() const { return IsString() ? m_string : Dump(); }

const Json* Json::Find(std::string_view key) const {
  const auto found = std::find_if(m_members.rbegin(), m_members.rend(), [key](auto& each) { return each.key == key; });
  return found == m_members.rend() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const Json* value = Find(key);
  return value ? *value : kNull;
}

Json& Json::Push(Json item) {
  if (!IsArray()) *this = Array();
  m_items.push_back(std::move(item));
  return *this;
}

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  if (const Json* held = Find(key)) {
    *const_cast<Json*>(held) = std::move(value);
  } else {
    m_members.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

void Json::Remove(std::string_view key) {
  std::erase_if(m_members, [key](const Member& member) { return member.key == key; });
}

bool Json::operator==(const Json& other) const = default;

}  // namespace engine
