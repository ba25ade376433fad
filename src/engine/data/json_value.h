#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Any JSON value. Objects keep their order, and reading never throws: what is absent reads as null, and what has
// another type as nothing.
//
//   int rank = reply["owner"]["rank"].AsInt().value_or(0);
//   std::string body = Json::Object().Set("id", id).Set("limit", 100).Dump();
class Json {
 public:
  enum class Type { Null, Bool, Integer, Real, String, Array, Object };
  struct Member;

  static constexpr int kMaxDepth = 64;

  Json();
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral T>
  Json(T value) : Json(static_cast<std::int64_t>(value)) {}
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  static Json Array();
  static Json Object();
  // Nothing when the text is malformed or nested deeper than kMaxDepth.
  static std::optional<Json> Parse(std::string_view text);
  // The same, but each item of the array under the top-level key `key` goes to `take` as soon as it is read, with its
  // place, and the result holds that array empty; `take` may return false to fail the parse. A long list is then never
  // held twice, as values and as what is made of them.
  using ItemSink = std::function<bool(std::size_t index, Json&& item)>;
  static std::optional<Json> Parse(std::string_view text, std::string_view key, const ItemSink& take);
  // One line. Invalid UTF-8 becomes U+FFFD, and a number that is not finite becomes null.
  std::string Dump() const;

  Type GetType() const { return m_type; }
  bool IsNull() const { return m_type == Type::Null; }
  bool IsNumber() const { return m_type == Type::Integer || m_type == Type::Real; }
  bool IsString() const { return m_type == Type::String; }
  bool IsArray() const { return m_type == Type::Array; }
  bool IsObject() const { return m_type == Type::Object; }

  std::optional<bool> AsBool() const;
  // These two take any whole number that fits, 3.0 included.
  std::optional<int> AsInt() const;
  std::optional<std::int64_t> AsInt64() const;
  std::optional<double> AsDouble() const;
  std::optional<std::string> AsString() const;
  // A string as it stands, and any other value as its JSON text.
  std::string AsText() const;

  // Both are empty for a value of another type.
  const std::vector<Json>& Items() const { return m_items; }
  const std::vector<Member>& Members() const { return m_members; }
  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json& operator[](std::string_view key) const;

  // A value of another type first turns into an empty array or object.
  Json& Push(Json item);
  Json& Set(std::string_view key, Json value);
  void Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  void DumpTo(std::string& out) const;

  Type m_type = Type::Null;
  std::int64_t m_integer = 0;
  double m_real = 0;
  std::string m_string;
  std::vector<Json> m_items;
  std::vector<Member> m_members;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace engine
