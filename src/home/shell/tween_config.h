#pragma once

#include "engine/tween/ease.h"

namespace sonarra {

// One step of an animation, as a layout sets it.
struct TweenConfig {
  float endValue = 0;
  float duration = 0;
  tween::Ease ease = tween::Ease::OutQuad;
};

}  // namespace sonarra
