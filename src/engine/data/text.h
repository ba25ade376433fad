#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text, the same under every locale. A character is a code point; an invalid byte reads as U+FFFD.
namespace engine::text {

bool IsAscii(std::string_view text);

// The character at `offset`, which moves past it. `offset` must lie inside the text.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);
// The first `characters` characters.
std::string_view Cut(std::string_view text, std::size_t characters);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// The form in which two texts that differ only in case are equal.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// Without the white space, Unicode's included, at both ends.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Percent-encodes all but letters, digits and "-._~", for one part of a URL.
std::string UrlEncode(std::string_view text);

// The whole text, less white space around it, must be the value.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// One line as it is drawn from left to right: right-to-left runs reversed, Arabic letters joined.
std::u32string VisualOrder(std::u32string_view line);
std::string VisualOrder(std::string_view line);

}  // namespace engine::text
