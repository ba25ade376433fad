#pragma once

#include <string>

namespace sonarra {

enum class BattleMode { Amateur = 0, Professional = 1, SuperStar = 2 };

// Also the name of the mode's room and the end of its board's id.
inline std::string ToString(BattleMode mode) {
  switch (mode) {
    case BattleMode::Amateur:
      return "Amateur";
    case BattleMode::Professional:
      return "Professional";
    case BattleMode::SuperStar:
      return "SuperStar";
  }
  return std::to_string(static_cast<int>(mode));
}

}  // namespace sonarra
