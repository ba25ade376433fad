/*
 * Reads the time in seconds from the standard clocks, and the local offset from the C library.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

template <class Clock>
double SecondsOf() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

double SystemClock::Monotonic() const { return SecondsOf<std::chrono::steady_clock>(); }

double SystemClock::UnixTime() const { return SecondsOf<std::chrono::system_clock>(); }

// Seconds east of UTC, with daylight saving included: 3600 for UTC+1.
int SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace platform
