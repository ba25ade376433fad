/*
 * Turns language and country codes into a SystemLanguage, and a SystemLanguage into its name, both
 * from one constant table. A row's index is its enumerator's value, so naming is a direct index
 * and the code search casts the index it stops at. Nothing here changes after start-up, so calls
 * may come in any order.
 */
#include "engine/language.h"

#include <iterator>

namespace engine {
namespace {

// `codes` holds two-letter codes parted by spaces. The search can't reach a row whose codes are
// empty: the two Chinese scripts are chosen by country, and Unknown is what remains when nothing
// matches.
struct Entry {
  std::string_view name;
  std::string_view codes;
};

// In the order of the enumeration.
constexpr Entry kLanguages[] = {{"Afrikaans", "af"},
                                {"Arabic", "ar"},
                                {"Basque", "eu"},
                                {"Belarusian", "be"},
                                {"Bulgarian", "bg"},
                                {"Catalan", "ca"},
                                {"Chinese", "zh"},
                                {"ChineseSimplified", ""},
                                {"ChineseTraditional", ""},
                                {"Czech", "cs"},
                                {"Danish", "da"},
                                {"Dutch", "nl"},
                                {"English", "en"},
                                {"Estonian", "et"},
                                {"Faroese", "fo"},
                                {"Finnish", "fi"},
                                {"French", "fr"},
                                {"German", "de"},
                                {"Greek", "el"},
                                {"Hebrew", "he"},
                                {"Hindi", "hi"},
                                {"Hungarian", "hu"},
                                {"Icelandic", "is"},
                                {"Indonesian", "id"},
                                {"Italian", "it"},
                                {"Japanese", "ja"},
                                {"Korean", "ko"},
                                {"Latvian", "lv"},
                                {"Lithuanian", "lt"},
                                {"Norwegian", "no nb nn"},
                                {"Polish", "pl"},
                                {"Portuguese", "pt"},
                                {"Romanian", "ro"},
                                {"Russian", "ru"},
                                {"SerboCroatian", "sr hr bs"},
                                {"Slovak", "sk"},
                                {"Slovenian", "sl"},
                                {"Spanish", "es"},
                                {"Swedish", "sv"},
                                {"Thai", "th"},
                                {"Turkish", "tr"},
                                {"Ukrainian", "uk"},
                                {"Vietnamese", "vi"},
                                {"Unknown", ""}};
// Unknown must stay the last enumerator for this count to hold. It catches a missing or extra row
// but not two swapped ones, which would give wrong names and codes.
static_assert(std::ssize(kLanguages) == static_cast<int>(SystemLanguage::Unknown) + 1);

}  // namespace

// The index isn't checked, so the value must be a real enumerator. The view points at a string
// literal and stays valid for the whole run.
std::string_view LanguageName(SystemLanguage language) { return kLanguages[static_cast<int>(language)].name; }

SystemLanguage LanguageFromCodes(std::string_view language, std::string_view country) {
  // Chinese is split by country before the table is tried: "zh" with "HK" gives
  // ChineseTraditional, with "CN" ChineseSimplified. Without a country it falls through to the row
  // for plain Chinese.
  if (language == "zh" && !country.empty()) {
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // The size test guards the substring search below: an empty code would be found in the first
  // row, and "n" inside "nl". With two letters, "nb" is found within "no nb nn" and gives
  // Norwegian, while a three-letter code skips the loop and ends as Unknown.
  for (int i = 0; language.size() == 2 && i < std::ssize(kLanguages); ++i) {
    if (kLanguages[i].codes.find(language) != std::string_view::npos) return static_cast<SystemLanguage>(i);
  }
  return SystemLanguage::Unknown;
}

}  // namespace engine
