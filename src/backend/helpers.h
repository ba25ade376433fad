#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/date_time.h"

namespace sonarra {

struct Helpers {
  // To the nearest second; a half goes to the even one.
  static std::int64_t DateTimeToUnixTimestamp(const engine::DateTime& time);
  static std::int64_t GetCurrentUnixTimestamp(const engine::DateTime& now) { return DateTimeToUnixTimestamp(now); }

  // SHA-256, as 32 bytes and as lower-case hexadecimal digits.
  static std::vector<std::uint8_t> GetHash(std::string_view text);
  static std::string GetHashString(std::string_view text);
};

}  // namespace sonarra
