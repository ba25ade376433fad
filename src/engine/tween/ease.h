#pragma once

namespace tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// `t` runs from 0 to 1, and so does the result, with some overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace tween
