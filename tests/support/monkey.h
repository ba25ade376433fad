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

class SparringPartner;

// Does at random whatever a person can do to the game. It fails the test when the game is stuck or progress is lost.
// Given a partner, it battles that second App as well as the computer.
class Monkey {
 public:
  struct Report {
    int battles = 0;  // finished and settled
    int againstComputer = 0;
  };

  Monkey(Phone& phone, std::uint64_t seed, SparringPartner* partner = nullptr);

  // Seconds of game time.
  void Run(double seconds);
  const Report& GetReport() const { return m_report; }

 private:
  int Roll(int sides) { return static_cast<int>(m_random() % sides); }
  engine::Vec2 Anywhere();
  void Act();
  void TapAControl();
  void SeekBattle();
  // In a search, before a battle's song, or on a result that waits for the opponent: a person gives it a while.
  bool WaitsOnBattle();
  bool Searches();
  void Play(double seconds);
  void Wait(double seconds);
  void CheckNotStuck();
  void CheckNothingLost();

  Phone& m_phone;
  SparringPartner* m_partner;
  Bot m_bot{m_phone};
  std::mt19937_64 m_random;
  double m_elapsed = 0;
  double m_lastChoice = 0;
  sonarra::UserDataModel m_seen;
  bool m_hasSeen = false;
  Report m_report;
};

}  // namespace test
