#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sonarra {

struct UserLeaderboardData;

// One player's row of a board.
class UIPopUpLeaderboardUser : public engine::Component {
 public:
  static constexpr int kMedals = 3;

  // The pinned row of the player never has a medal.
  void SetData(const UserLeaderboardData& userData, bool isSlotMine, bool isForceMine);
  static std::string ShowRank(int userDataRank);
  static std::string ShortenName(std::string_view userDataUsername);

 private:
  friend struct LeaderboardLayout;

  void ShowPlace(int rank);

  ui::Image* m_bg = nullptr;
  ui::Image* m_rankIcon = nullptr;
  ui::Image* m_ava = nullptr;
  ui::Image* m_frame = nullptr;
  ui::Image* m_flag = nullptr;
  ui::Text* m_textRank = nullptr;
  ui::Text* m_textName = nullptr;
  ui::Text* m_textScore = nullptr;
  // By place. The second also serves every row without a medal.
  std::array<engine::Gradient, kMedals> m_bgPaints;
  engine::Gradient m_mineBgPaint;
  std::array<engine::Sprite, kMedals> m_rankIcons;
};

}  // namespace sonarra
