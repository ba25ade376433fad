/*
 * Works out movement, affine maps, colour text and gradients as pure functions of their arguments.
 * Maps are built from and applied as two axis vectors plus an origin, and colours go between text
 * and float channels through Hex(). No state is kept between calls.
 */
#include "engine/math.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

// From (0, 0) to (10, 0) with 4 gives (4, 0). The test for zero keeps a negative step from
// dividing by zero.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Length(to - from);
  return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The absolute values add up both axes' reach, so a 2 by 1 box turned by 90 degrees gets bounds
  // of 1 by 2.
  return Rect::Around(Point(rect.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                             std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - y.x * x.y;
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
  // Direction() uses the axes just inverted, so they must be set first.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

std::optional<Color> Color::FromText(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that isn't a hex digit, so "#12G456" is refused here.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // In the long form the lowest byte is alpha: "#FF000080" gives red at 128/255.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 0xFF) / 255.0f);
}

std::string Color::ToText() const {
  // Clamping keeps each channel to two digits; 0.5 becomes 127.5, rounded to 80 in hex.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Gradient::At(Vec2 fraction) const {
  const float down = 1 - fraction.y;
  // Diagonal averages both ways: 0 at the top left, 1 at the bottom right.
  const float t = direction == Direction::Down    ? down
                  : direction == Direction::Right ? fraction.x
                                                  : (down + fraction.x) / 2;
  return Lerp(from, to, Clamp01(t));
}

}  // namespace engine
