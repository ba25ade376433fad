/*
 * Turns times into whole Unix seconds and texts into SHA-256 hashes, leaving the hashing to the
 * engine.
 */
#include "backend/helpers.h"

#include <cmath>

#include "engine/app.h"
#include "engine/data/digest.h"
#include "engine/ports/crypto.h"

namespace sonarra {

std::int64_t Helpers::DateTimeToUnixTimestamp(const engine::DateTime& time) {
  // Under the default rounding mode 2.5 seconds give 2 and 3.5 give 4.
  return std::llrint((time.ToUtc() - engine::DateTime::FromUnixSeconds(0)).TotalSeconds());
}

std::vector<std::uint8_t> Helpers::GetHash(std::string_view text) {
  const std::string bytes = engine::App::Current().GetPorts().crypto->Sha256(text);
  return {bytes.begin(), bytes.end()};
}

std::string Helpers::GetHashString(std::string_view text) { return engine::Sha256Hex(text); }

}  // namespace sonarra
