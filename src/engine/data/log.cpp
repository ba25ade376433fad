#include "engine/data/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "engine/app.h"

namespace engine {
namespace {

bool IsForcedOn() {
  const char* value = std::getenv("SONARRA_LOG");
  return value && std::string_view(value) == "1";
}

struct LogState : Service {
  bool enabled = true;
  Log::Sink sink;
};

LogState& State() { return App::Current().Get<LogState>(); }

void Write(LogLevel level, std::string_view prefix, std::string_view message) {
  if (App::Exists() && State().sink) {
    State().sink(level, message);
  } else if (Log::IsEnabled()) {
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
  }
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, "", message); }

void Log::Warning(std::string_view message) { Write(LogLevel::Warning, "warning: ", message); }

void Log::Error(std::string_view message) { Write(LogLevel::Error, "error: ", message); }

void Log::SetEnabled(bool enabled) { State().enabled = enabled || IsForcedOn(); }

bool Log::IsEnabled() { return !App::Exists() || State().enabled; }

void Log::Capture(Sink sink) { State().sink = std::move(sink); }

}  // namespace engine
