#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The running App's log, written to the standard error stream. Main thread only.
class Log {
 public:
  using Sink = std::function<void(LogLevel level, std::string_view message)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);

  // SONARRA_LOG=1 in the environment keeps the log on whatever is set here.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Sends every line to `sink` in place of the error stream, also while the log is switched off.
  static void Capture(Sink sink);
};

}  // namespace engine
