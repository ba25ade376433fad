#pragma once

#include "engine/tween/tween.h"

namespace sonarra {

// One step of an animation, as a layout sets it.
struct TweenConfig {
  float endValue = 0;
  float duration = 0;
  tween::Ease ease = tween::Ease::OutQuad;
};

inline tween::Tween TweenScale(engine::Node& node, const TweenConfig& step) {
  return tween::Scale(node, step.endValue, step.duration).Ease(step.ease);
}

// A move has no use for the step's end value.
inline tween::Tween TweenMove(engine::Node& node, engine::Vec2 worldPosition, const TweenConfig& step) {
  return tween::MoveWorld(node, worldPosition, step.duration).Ease(step.ease);
}

}  // namespace sonarra
