#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace sonarra {

// A song's best result in three small pictures: stars, or crowns once it has any.
class UIStarDisplay : public engine::Component {
 public:
  // Three pictures of that size, side by side from the box's left edge.
  static UIStarDisplay& Build(ui::Box box, float size = 50);

  void DisplaySongStar(int songID);
  // Counts three stars, then three crowns.
  void DisplayStar(int numStar);

 private:
  std::array<ui::Image*, 3> imgStar{};
  engine::Sprite spriteStarGray = engine::Sprite::Load("UI/star_empty");
  engine::Sprite spriteStar = engine::Sprite::Load("UI/star");
  engine::Sprite spriteCrownGray = engine::Sprite::Load("UI/crown_empty");
  engine::Sprite spriteCrown = engine::Sprite::Load("UI/crown");
};

}  // namespace sonarra
