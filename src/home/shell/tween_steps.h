#pragma once

#include "engine/tween/tween.h"
#include "home/shell/tween_config.h"

namespace sonarra {

inline tween::Tween TweenScale(engine::Node& node, const TweenConfig& step) {
  return tween::Scale(node, step.endValue, step.duration).Ease(step.ease);
}

// A move has no use for the step's end value.
inline tween::Tween TweenMove(engine::Node& node, engine::Vec2 worldPosition, const TweenConfig& step) {
  return tween::MoveWorld(node, worldPosition, step.duration).Ease(step.ease);
}

}  // namespace sonarra
