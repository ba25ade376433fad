#pragma once

#include <glm/vec2.hpp>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/json_value.h"

// Lists a record's fields once, in the order of its JSON form. A derived record lists its base's fields too.
// A field may be a bool, a number, a string, an enumeration, a Vec2, another record, a type with ToText() and
// FromText(), or a vector, an optional, a shared_ptr to const or a map by string of any of these.
#define RECORD_FIELDS(...) \
  std::vector<::engine::Field> Fields() { return ::engine::Field::Named(#__VA_ARGS__, {__VA_ARGS__}); }

namespace engine {

enum class FieldKind { Bool, Int, Int64, Float, Double, String, Enum, Other };

class Field;
template <class T>
concept FieldValue = !std::is_same_v<std::remove_const_t<T>, Field>;

// One field of one live record, valid as long as that record.
class Field {
 public:
  template <FieldValue T>
  Field(T& value);

  // Gives the fields their names, from a list such as "AlbumID, CountAdsWatched".
  static std::vector<Field> Named(std::string_view names, std::initializer_list<Field> fields);

  std::string_view Name() const { return m_name; }
  FieldKind Kind() const { return m_type->kind; }

  Json Get() const { return m_type->encode(m_value); }
  // False when the value has the wrong type or does not fit. Null leaves all but an optional as they are.
  bool Set(const Json& value) const { return m_type->decode(value, m_value); }

  // A string as it stands; any other kind as its JSON text.
  std::string GetText() const { return Get().AsText(); }
  // False, with the field unchanged, for a text that is no bool or number of the field's kind.
  bool SetText(std::string_view text) const;

 private:
  struct Type {
    FieldKind kind;
    Json (*encode)(const void* value);
    bool (*decode)(const Json& json, void* value);
  };

  std::string_view m_name;
  const Type* m_type;
  void* m_value;
};

template <class T>
concept Record = requires(T& record) {
  { record.Fields() } -> std::same_as<std::vector<Field>>;
};

template <Record T>
std::optional<Field> FindField(T& record, std::string_view name) {
  for (const Field& field : record.Fields()) {
    if (field.Name() == name) return field;
  }
  return std::nullopt;
}

namespace codec {

template <class T>
concept Textual = requires(const T& value) {
  value.ToText();
  T::FromText(std::string_view());
};
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Vector = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = std::is_same_v<typename T::key_type, std::string>;

Json EncodeFields(const std::vector<Field>& fields);
bool DecodeFields(const Json& json, const std::vector<Field>& fields);

std::vector<Field> FieldsOf(glm::vec2& vector);
template <Record T>
std::vector<Field> FieldsOf(T& record) {
  return record.Fields();
}

template <class T>
Json Encode(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (Textual<T>) {
    return value.ToText();
  } else if constexpr (Optional<T> || Shared<T>) {
    return value ? Encode(*value) : Json();
  } else if constexpr (Vector<T>) {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Push(Encode(item));
    return array;
  } else if constexpr (Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(key, Encode(item));
    return object;
  } else {
    // The fields are only read.
    return EncodeFields(FieldsOf(const_cast<T&>(value)));
  }
}

template <class T, class Found>
bool Assign(T& value, std::optional<Found> found) {
  if (found) value = static_cast<T>(std::move(*found));
  return found.has_value();
}

template <class T>
bool DecodeNumber(const Json& json, T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    const std::optional<double> real = json.AsDouble();
    // The margin admits the largest float, whose shortest text lies just beyond it.
    constexpr double kLimit = std::is_same_v<T, float> ? 3.4028235e38 : std::numeric_limits<double>::max();
    return real && *real >= -kLimit && *real <= kLimit && Assign(value, real);
  } else {
    using Integer =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    const std::optional<std::int64_t> whole = json.AsInt64();
    return whole && std::in_range<Integer>(*whole) && Assign(value, whole);
  }
}

template <class T>
bool Decode(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return true;
  } else if constexpr (Optional<T>) {
    value.reset();
    return json.IsNull() || Decode(json, value.emplace());
  } else if constexpr (Shared<T>) {
    const auto made = json.IsNull() ? nullptr : std::make_shared<std::remove_const_t<typename T::element_type>>();
    value = made;
    return !made || Decode(json, *made);
  } else if (json.IsNull()) {
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Assign(value, json.AsBool());
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return DecodeNumber(json, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Assign(value, json.AsString());
  } else if constexpr (Textual<T>) {
    return json.IsString() && Assign(value, T::FromText(json.AsText()));
  } else if constexpr (Vector<T>) {
    if (!json.IsArray()) return false;
    value.clear();
    value.reserve(json.Items().size());
    for (const Json& each : json.Items()) {
      typename T::value_type item{};
      if (!Decode(each, item)) return false;
      value.push_back(std::move(item));
    }
    return true;
  } else if constexpr (Map<T>) {
    if (!json.IsObject()) return false;
    value.clear();
    for (const Json::Member& member : json.Members()) {
      if (!Decode(member.value, value[member.key])) return false;
    }
    return true;
  } else {
    return DecodeFields(json, FieldsOf(value));
  }
}

template <class T>
constexpr FieldKind KindOf() {
  if (std::is_same_v<T, bool>) return FieldKind::Bool;
  if (std::is_integral_v<T>) return sizeof(T) > sizeof(int) ? FieldKind::Int64 : FieldKind::Int;
  if (std::is_same_v<T, float>) return FieldKind::Float;
  if (std::is_same_v<T, double>) return FieldKind::Double;
  if (std::is_same_v<T, std::string>) return FieldKind::String;
  return std::is_enum_v<T> ? FieldKind::Enum : FieldKind::Other;
}

}  // namespace codec

template <FieldValue T>
Field::Field(T& value) : m_value(&value) {
  static constexpr Type kType{
      codec::KindOf<T>(),
      [](const void* field) { return codec::Encode(*static_cast<const T*>(field)); },
      [](const Json& json, void* field) { return codec::Decode(json, *static_cast<T*>(field)); },
  };
  m_type = &kType;
}

}  // namespace engine
