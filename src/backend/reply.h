#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_value.h"

namespace sonarra {

// A JSON object from the server, read as a map from key to text: a string is its content, and any other value its JSON
// text. So a number or a nested object reads the same quoted or not. Whatever is missing or doesn't fit throws.
class Reply {
 public:
  static Reply Parse(std::string_view text);

  bool Has(std::string_view key) const { return m_object.Has(key); }
  std::vector<std::string> Keys() const;
  std::map<std::string, std::string> ToMap() const;

  std::string Text(std::string_view key) const;
  std::string TextOrEmpty(std::string_view key) const { return Has(key) ? Text(key) : ""; }
  int Int(std::string_view key) const;
  std::int64_t Int64(std::string_view key) const;
  bool Bool(std::string_view key) const;
  Reply Map(std::string_view key) const;
  std::vector<Reply> List(std::string_view key) const;

  // For the procedures that report failure in their reply: throws the text of "error" if there is one.
  void ThrowIfError() const;

 private:
  explicit Reply(engine::Json object);

  const engine::Json& Value(std::string_view key) const;
  engine::Json Nested(std::string_view key) const;

  engine::Json m_object;
};

}  // namespace sonarra
