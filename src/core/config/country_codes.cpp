/*
 * Maps the device's language to a country code through a fixed table, with one default for
 * languages that the table leaves out.
 */
#include "core/config/country_codes.h"

#include <map>

namespace sonarra {
namespace {

using enum engine::SystemLanguage;

// The table gives Unknown the same code, so a change here should be matched there.
constexpr const char* kDefaultCountry = "US";

// Several of these are not the language's country, but catalogues, accounts and local boards are filed under them.
const std::map<engine::SystemLanguage, std::string> COUTRY_CODES = {
    {Afrikaans, "ZA"},
    {Arabic, "SA"},
    {Basque, "US"},
    {Belarusian, "BY"},
    {Bulgarian, "BJ"},
    {Catalan, "ES"},
    {Chinese, "CN"},
    {ChineseSimplified, "CN"},
    {ChineseTraditional, "CN"},
    {Czech, "HK"},
    {Danish, "DK"},
    {Dutch, "BE"},
    {English, "US"},
    {Estonian, "EE"},
    {Faroese, "FU"},
    {Finnish, "FI"},
    {French, "FR"},
    {German, "DE"},
    {Greek, "JR"},
    {Hebrew, "IL"},
    {Hungarian, "HU"},
    {Icelandic, "IS"},
    {Indonesian, "ID"},
    {Italian, "IT"},
    {Japanese, "JP"},
    {Korean, "KR"},
    {Latvian, "LV"},
    {Lithuanian, "LT"},
    {Norwegian, "NO"},
    {Polish, "PL"},
    {Portuguese, "BR"},
    {Romanian, "RO"},
    {Russian, "RU"},
    {SerboCroatian, "SP"},
    {Slovak, "SK"},
    {Slovenian, "SI"},
    {Spanish, "MX"},
    {Swedish, "SE"},
    {Thai, "TH"},
    {Turkish, "TR"},
    {Ukrainian, "UA"},
    {Unknown, "US"},
    {Vietnamese, "VN"},
};

}  // namespace

// Vietnamese gives "VN", while a language without an entry gives "US". The table is const, so it
// is searched with find; operator[] would need to insert. The result is a copy that the caller may
// change.
std::string CountryCodeOf(engine::SystemLanguage language) {
  const auto found = COUTRY_CODES.find(language);
  return found == COUTRY_CODES.end() ? kDefaultCountry : found->second;
}

}  // namespace sonarra
