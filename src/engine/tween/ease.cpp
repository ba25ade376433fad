/*
 * Turns linear progress into eased progress. Apart from Bounce, the basic curves ease in; Out and
 * InOut derive the other forms from them, and Evaluate picks one.
 */
#include "engine/tween/ease.h"

#include "engine/math.h"

namespace tween {
namespace {

float Sine(float t) { return 1 - std::cos(t * engine::kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * t - 10); }
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 20 * engine::kPi / 3); }

// Turns the curve half round: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// Already an ease out. Its parabolas join at height 1: at x = 2 they give 0.25 + 0.75 and 0.0625 +
// 0.9375.
float Bounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pins both ends, since Expo(0) is 1/1024 rather than 0. Between them Back and Elastic may leave
  // the range 0 to 1.
  if (t <= 0 || t >= 1) return engine::Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return Bounce(t);
  }
  // clang-format on
  return t;
}

}  // namespace tween
