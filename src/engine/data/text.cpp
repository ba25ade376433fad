/*
 * Walks UTF-8 one code point at a time and builds most of the text functions on that. DecodeNext()
 * reads a character and Append() writes one, both turning what is invalid into U+FFFD, so a broken
 * byte can neither stop a loop nor reach re-encoded output. Split(), Replace() and UrlEncode()
 * work on the bytes directly.
 */
#include "engine/data/text.h"

#include <fmt/format.h>
#include <fribidi.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kAsciiEnd = 0x80;
// The start of the Hebrew block; a line wholly below it needs no reordering.
constexpr char32_t kFirstRightToLeft = 0x0590;

bool IsSpace(char32_t character) {
  // The range from tab to carriage return holds the five ASCII control characters that count as
  // white space.
  if (character < kAsciiEnd) return character == ' ' || (character >= '\t' && character <= '\r');
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

void Append(std::string& out, char32_t character) {
  if (character < kAsciiEnd) {
    out += static_cast<char>(character);
    return;
  }
  auto code = static_cast<utf8proc_int32_t>(character);
  // Catches surrogates and values past U+10FFFF; those from 0x80000000 up have turned negative in
  // the cast.
  if (code < 0 || !utf8proc_codepoint_valid(code)) code = kReplacement;
  utf8proc_uint8_t bytes[4];
  out.append(bytes, bytes + utf8proc_encode_char(code, bytes));
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    Append(out, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(DecodeNext(text, offset)))));
  }
  return out;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and fails,
  // instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number must use up the text: "12px" stops at the p and gives nothing, as do an empty text
  // and a value out of range for T.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < kAsciiEnd; });
}

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + offset;
  if (*bytes < kAsciiEnd) {
    ++offset;
    return *bytes;
  }
  utf8proc_int32_t code = 0;
  const utf8proc_ssize_t size = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &code);
  // An invalid sequence moves on by a single byte, so every call makes progress and the loops over
  // a text end.
  offset += size > 0 ? static_cast<std::size_t>(size) : 1;
  return size > 0 ? static_cast<char32_t>(code) : kReplacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
  return characters;
}

std::string Encode(char32_t character) { return Encode(std::u32string_view(&character, 1)); }

std::string Encode(std::u32string_view characters) {
  std::string out;
  for (const char32_t character : characters) Append(out, character);
  return out;
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t offset = 0; offset < text.size(); ++length) DecodeNext(text, offset);
  return length;
}

std::string_view Cut(std::string_view text, std::size_t characters) {
  std::size_t offset = 0;
  // Steps over whole characters: the first two characters of "héllo" are three bytes, as the é
  // takes two.
  for (; characters > 0 && offset < text.size(); --characters) DecodeNext(text, offset);
  return text.substr(0, offset);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

std::string FoldCase(std::string_view text) {
  if (IsAscii(text)) return ToLower(text);
  std::string out;
  for (const char32_t character : Decode(text)) {
    // Folding gives at most three characters.
    utf8proc_int32_t folded[4];
    // One character can become several, as "ß" becomes "ss", which is why ToLower() won't do
    // beyond ASCII.
    const utf8proc_ssize_t count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(character), folded,
                                                           std::ssize(folded), UTF8PROC_CASEFOLD, nullptr);
    for (utf8proc_ssize_t i = 0; i < count; ++i) Append(out, static_cast<char32_t>(folded[i]));
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return FoldCase(a) == FoldCase(b); }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  // An empty part is found in every text.
  return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

std::string_view Trim(std::string_view text) {
  // Both start at the end, so a text of nothing but white space gives an empty view. For " a b "
  // the a sets begin to 1 and end to 2, then the b moves end to 4, which leaves "a b".
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    if (IsSpace(DecodeNext(text, offset))) continue;
    begin = std::min(begin, start);
    end = offset;
  }
  return text.substr(begin, end - begin);
}

// A text without the separator, even an empty one, gives one piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty `from` would match for ever without using up any text. What `to` puts in isn't
  // searched again, so replacing "aa" by "a" in "aaa" gives "aa".
  for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kKept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string out;
  for (const char byte : text) {
    if (kKept.find(byte) != std::string_view::npos) {
      out += byte;
    } else {
      // Works byte by byte, so "é" becomes "%C3%A9".
      fmt::format_to(std::back_inserter(out), "%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return out;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> value = ParseNumber<double>(text);
  // std::from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::u32string VisualOrder(std::u32string_view line) {
  if (std::ranges::all_of(line, [](char32_t c) { return c < kFirstRightToLeft; })) return std::u32string(line);
  const std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(line.size());
  // Lets the first strong character of the line set its direction.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
    return std::u32string(line);
  }
  // A ligature leaves a filler in the place of its second letter.
  std::erase(visual, FRIBIDI_CHAR_FILL);
  return {visual.begin(), visual.end()};
}

std::string VisualOrder(std::string_view line) {
  return IsAscii(line) ? std::string(line) : Encode(VisualOrder(Decode(line)));
}

}  // namespace engine::text
