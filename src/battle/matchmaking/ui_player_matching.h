#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "battle/sdk/room_types.h"
#include "engine/scene/component.h"

namespace sonarra {

// One player's slot in the lobby and on the versus screen.
class UIPlayerMatching : public engine::Component {
 public:
  // With no player it shows the placeholder.
  void SetUp(const std::optional<rooms::Player>& player);
  void SetUp(std::string_view nickName, int score, int avatarID, int frameID);

 private:
  friend struct MatchmakingLayout;

  void SetOccupied(bool isOccupied);
  static void SetActiveObjects(std::initializer_list<engine::Node*> objects, bool active);

  ui::Image* imgAvatar = nullptr;
  ui::Image* imgFrame = nullptr;
  ui::Text* txtName = nullptr;
  ui::Text* txtScore = nullptr;
  engine::Node* infoDefault = nullptr;
  engine::Node* frameDefault = nullptr;
};

}  // namespace sonarra
