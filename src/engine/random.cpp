/*
 * Advances a 64-bit state by a fixed step and mixes it into each result, which Range reduces to a
 * span.
 */
#include "engine/random.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, because the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
