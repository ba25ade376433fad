#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/app.h"

namespace engine {

// A small generator that gives the same numbers for a seed with every standard library.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : m_state(seed) {}

  std::uint64_t Next();
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  int Range(int min, int maxExclusive);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t m_state;
};

// The App's own numbers. Not for secrets.
class Random : public Service {
 public:
  static RandomSource& Source() { return App::Current().Get<Random>().m_source; }

  // From 0 up to, but not including, 1.
  static float Value() { return Source().Value(); }
  // An empty range gives `min`.
  static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
  static float Range(float min, float max) { return Source().Range(min, max); }

  template <class T>
  static const T& Pick(const std::vector<T>& items) {
    return items.at(Range(0, static_cast<int>(items.size())));
  }

  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  RandomSource m_source;
};

}  // namespace engine
