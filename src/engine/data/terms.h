#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct TermOptions {
  // Gives a right-to-left text in drawing order, first broken into lines of at most so many characters (0: no limit).
  // Labels reorder their text themselves, so this is for other consumers.
  bool fixForRtl = false;
  int maxLineLengthForRtl = 0;
  // Fills "{[NAME]}" in the text.
  std::map<std::string, std::string> parameters;
  // Empty for the current language.
  std::string language;
};

// Translated texts. A language is the resource "Terms/<language>", one flat object of term to text.
class Terms {
 public:
  // A term that the language lacks comes from English, and is empty when English lacks it too.
  static std::string Get(std::string_view term, const TermOptions& options = {});

  // At first the device's language if the app carries it, else "English".
  static std::string Language();
  static void SetLanguage(std::string_view language);
};

}  // namespace engine
