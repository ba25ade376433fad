#pragma once

#include <random>

#include "battle/battle_mode.h"
#include "support/battle.h"

namespace test {

// A second player in the same process for the monkey to battle. It answers some of the monkey's searches in the
// monkey's mode, plays a run of its own length with a score that rises, waits for the result, and leaves it in one of
// the ways a person would. It is honest, and in no hurry.
class SparringPartner {
 public:
  SparringPartner(const TestServer& server, std::uint64_t seed);

  Phone& GetPhone() { return m_phone; }

  // Between two of the monkey's actions. Leaves its own App the current one.
  void Act(bool monkeySearches, sonarra::BattleMode monkeysMode);

 private:
  int Roll(int sides) { return static_cast<int>(m_random() % sides); }
  bool TapIfThere(std::string_view label);
  void OnHome(bool monkeySearches, sonarra::BattleMode monkeysMode);
  void InBattle(double now);
  void OnResult(double now, bool monkeySearches);
  bool Answers(bool monkeySearches);

  BattlePhone m_phone;
  std::mt19937_64 m_random;
  int m_scene = -1;
  double m_sceneStart = 0;
  bool m_sawSearch = false;
  bool m_answers = false;
  double m_runEnd = 0;
  int m_score = 0;
  bool m_finished = false;
  double m_leaveAt = -1;
};

}  // namespace test
