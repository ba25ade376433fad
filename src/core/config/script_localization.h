/*
 * Fetches translated texts by term. Most accessors ask engine::Terms afresh at each call, while
 * two return copies held in a FixedTexts service. Both ways pass through Fixed(), so whichever
 * accessor is called first decides when those copies are made.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/app.h"
#include "engine/data/terms.h"

namespace sonarra {

// The translated texts that code puts together. Labels turn right-to-left text round themselves.
class ScriptLocalization {
 public:
  static std::string Get(std::string_view term, const engine::TermOptions& options = {}) {
    // The result is dropped because only the side effect counts: the fixed texts are made before
    // any other term is returned. After a first call to COIN(), ENTER_YOUR_NAME and DISCOVER are
    // already settled; without this line they would take the language of their own first use.
    Fixed();
    return engine::Terms::Get(term, options);
  }

  static std::string SUCCESS() { return Get("SUCCESS"); }
  static std::string FAILED() { return Get("FAILED"); }
  static std::string WRITE_YOUR_FEEDBACK() { return Get("WRITE_YOUR_FEEDBACK"); }
  static std::string THANKS_FOR_REVIEW() { return Get("THANKS_FOR_REVIEW"); }
  static std::string NO_ADS_AVAILABLE() { return Get("NO_ADS_AVAILABLE"); }
  static std::string LEVEL() { return Get("LEVEL"); }
  static std::string ON() { return Get("ON"); }
  static std::string OFF() { return Get("OFF"); }
  static std::string LOADING() { return Get("LOADING"); }
  static std::string LOGIN_FAILED() { return Get("LOGIN_FAILED"); }
  static std::string NOTICE_LOGIN_FAILED() { return Get("NOTICE_LOGIN_FAILED"); }
  static std::string SONG_UNLOCKED() { return Get("SONG_UNLOCKED"); }
  static std::string STAR() { return Get("STAR"); }
  static std::string COIN() { return Get("COIN"); }
  // These two keep the language of the class's first use.
  static std::string ENTER_YOUR_NAME() { return Fixed().enterYourName; }
  static std::string DISCOVER() { return Fixed().discover; }

 private:
  // The initialisers run while the service is being constructed. They ask engine::Terms directly,
  // since ScriptLocalization::Get would call Fixed() again before the service is ready.
  struct FixedTexts : engine::Service {
    std::string enterYourName = engine::Terms::Get("ENTER_YOUR_NAME");
    std::string discover = engine::Terms::Get("DISCOVER");
  };

  // The copies belong to the current App and not to a static variable of this class.
  static const FixedTexts& Fixed() { return engine::App::Current().Get<FixedTexts>(); }
};

}  // namespace sonarra
