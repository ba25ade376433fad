#pragma once

#include "core/config/main_game_utils.h"
#include "engine/ui/canvas.h"

namespace sonarra {

// Makes the canvas on its node keep the reference width on a phone, and the reference height on a tablet.
class CanvasAutoScaler : public engine::Component {
 public:
  bool m_isManualScale = false;
  float m_scaleTablet = 1;
  float m_scaleMobile = 0;

  void DoScale() const {
    GetNode().Get<ui::Canvas>()->SetMatchWidthOrHeight(MainGameUtils::isTablet() ? m_scaleTablet : m_scaleMobile);
  }

 protected:
  void Awake() override {
    if (!m_isManualScale) DoScale();
  }
};

}  // namespace sonarra
