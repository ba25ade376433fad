#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "engine/data/log.h"
#include "engine/fwd.h"

namespace sonarra {

// Writes to the engine's log. With arguments a message is a format with numbered places, "{0}"; without, it is any
// value that can be printed, taken as it stands.
class Common {
 public:
  static void Log(const auto& message, const auto&... args) { engine::Log::Info(Fill(message, args...)); }
  static void LogTag(std::string_view logTag, std::string_view message, const auto&... args) {
    Log("{0} {1}", logTag, Fill(message, args...));
  }

  static void LogWarning(const auto& message) { engine::Log::Warning(Fill(message)); }
  // The context is the node that the warning is about; the log has no place for it.
  static void LogWarning(const auto& message, const engine::Node& /*context*/) { LogWarning(message); }
  static void LogWarning(const engine::Node& /*context*/, std::string_view message, const auto&... args) {
    LogWarningFormat(message, args...);
  }
  static void LogWarningFormat(std::string_view message, const auto&... args) { LogWarning(Fill(message, args...)); }
  // These warn when the condition is false.
  static void Warning(bool condition, const auto& message) {
    if (!condition) LogWarning(message);
  }
  static void Warning(bool condition, const auto& message, const engine::Node& context) {
    if (!condition) LogWarning(message, context);
  }
  static void Warning(bool condition, const engine::Node& context, std::string_view message, const auto&... args) {
    if (!condition) LogWarning(context, message, args...);
  }

  static void LogError(const auto& message) { engine::Log::Error(Fill(message)); }
  static void LogErrorFormat(std::string_view message, const auto&... args) { LogError(Fill(message, args...)); }
  static void LogErrorTag(std::string_view logTag, const auto& message, const auto&... args) {
    LogErrorFormat("{0} {1}", logTag, Fill(message, args...));
  }

  static void Assert(bool condition) { Assert(condition, ""); }
  static void Assert(bool condition, std::string_view message, const auto&... args) {
    if (!condition) throw std::logic_error(Fill(message, args...));
  }

 private:
  static std::string Fill(const auto& message) { return fmt::format("{}", message); }
  static std::string Fill(std::string_view format, const auto& first, const auto&... rest) {
    return fmt::format(fmt::runtime(format), first, rest...);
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
