#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "engine/data/log.h"
#include "engine/fwd.h"

namespace sonarra {

// Writes to the engine's log. With arguments a message is a format with numbered places, "{0}"; without, it is taken as
// it stands.
class Common {
 public:
  static void Log(std::string_view message, const auto&... args) { engine::Log::Info(Fill(message, args...)); }
  static void LogTag(std::string_view logTag, std::string_view message, const auto&... args) {
    Log("{0} {1}", logTag, Fill(message, args...));
  }

  static void LogWarning(std::string_view message) { engine::Log::Warning(message); }
  // The context is the node that the warning is about; the log has no place for it.
  static void LogWarning(const engine::Node& /*context*/, std::string_view message, const auto&... args) {
    LogWarningFormat(message, args...);
  }
  static void LogWarningFormat(std::string_view message, const auto&... args) { LogWarning(Fill(message, args...)); }
  // These two warn when the condition is false.
  static void Warning(bool condition, std::string_view message) {
    if (!condition) LogWarning(message);
  }
  static void Warning(bool condition, const engine::Node& context, std::string_view message, const auto&... args) {
    if (!condition) LogWarning(context, message, args...);
  }

  static void LogError(std::string_view message) { engine::Log::Error(message); }
  static void LogErrorFormat(std::string_view message, const auto&... args) { LogError(Fill(message, args...)); }
  static void LogErrorTag(std::string_view logTag, std::string_view message, const auto&... args) {
    LogErrorFormat("{0} {1}", logTag, Fill(message, args...));
  }

  static void Assert(bool condition) { Assert(condition, ""); }
  static void Assert(bool condition, std::string_view message, const auto&... args) {
    if (!condition) throw std::logic_error(Fill(message, args...));
  }

 private:
  static std::string Fill(std::string_view message, const auto&... args) {
    return sizeof...(args) == 0 ? std::string(message) : fmt::format(fmt::runtime(message), args...);
  }
};

class ZBLog : public Common {
 public:
  // Switches the engine's log off for the rest of the run.
  static void Initialize() {
    Log("[ZEDavodarov] Logger enable: False");
    engine::Log::SetEnabled(false);
  }
};

}  // namespace sonarra
