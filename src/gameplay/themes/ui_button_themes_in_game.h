#pragma once

#include <functional>

#include "engine/fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sonarra {

// One theme in a picker: the shop's row, or the one on the start tile.
class UIButtonThemesInGame : public engine::Component {
 public:
  // A square, for a Row or a Grid to place.
  static void Build(engine::Node& root);

  void SetupClickAction(std::function<void(int)> onClick, int id);
  void Setup(engine::Sprite sprIcon, bool isUnLocked, bool isSelected);
  void SetupStatus(bool isSelected) { m_objSelected->SetActive(isSelected); }

 private:
  ui::Button* m_button = nullptr;
  ui::Image* m_imgIcon = nullptr;
  engine::Node* m_objSelected = nullptr;
  engine::Node* m_objAds = nullptr;
  int m_themeID = 0;
};

}  // namespace sonarra
