#pragma once

#include <cstdlib>
#include <random>

#include "core/profile/user_data_model.h"
#include "support/bot.h"

namespace test {

// From the environment, for runs longer than the everyday ones.
inline int Setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// Does at random whatever a person can do to the game. It fails the test when the game is stuck or progress is lost.
class Monkey {
 public:
  Monkey(Phone& phone, std::uint64_t seed) : m_phone(phone), m_random(seed) {}

  // Seconds of game time.
  void Run(double seconds);

 private:
  int Roll(int sides) { return static_cast<int>(m_random() % sides); }
  engine::Vec2 Anywhere();
  void Act();
  void TapAControl();
  void Play(double seconds);
  void Wait(double seconds);
  void CheckNotStuck();
  void CheckNothingLost();

  Phone& m_phone;
  Bot m_bot{m_phone};
  std::mt19937_64 m_random;
  double m_elapsed = 0;
  double m_lastChoice = 0;
  sonarra::UserDataModel m_seen;
};

}  // namespace test
