/*
 * Supplies the small value types for geometry and colour that are passed around by copy.
 * Rectangles are kept as two corners, and affine maps as two axes and an origin, so that most
 * operations are a few sums and products. Lerp() is shared by points and colours, and Gradient is
 * built upon it. Nothing validates on construction, so a rectangle may be inverted and a channel
 * may leave 0 to 1.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// `t` isn't clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8. T needs +, - and a product with a
// float.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

// Axis-aligned, with y up.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // A rectangle with no width or no height is empty, and so is an inverted one.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // All four edges count as inside, so a point on the border between two neighbours is in both.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Touching isn't overlapping: 0 to 10 and 10 to 20 share a width of 0.
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  // A negative amount shrinks it and may invert it: 4 wide grown by -3 has width -2.
  Rect Grown(float by) const { return {min - by, max + by}; }
  // Rectangles that lie apart give an inverted result, such as 20 to 10 for 0 to 10 and 20 to 30.
  // Check IsEmpty() before using its size.
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

// Maps one plane onto another: scale and rotation, then translation.
struct Affine {
  // Where the unit vectors land, with scale and rotation already in them.
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
  // Leaves out the origin, since an offset doesn't change when the plane is shifted.
  Vec2 Direction(Vec2 d) const { return x * d.x + y * d.y; }
  // Lengths have no sign, so a mirrored axis with scale -2 reads as 2.
  Vec2 Scale() const { return {Length(x), Length(y)}; }
  Rect Bounds(const Rect& rect) const;
  // A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
  Affine Inverse() const;
  // `inner` is applied first: (a * b).Point(p) equals a.Point(b.Point(p)), up to rounding.
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Bits above the lowest 24 are ignored, so alpha has to come separately.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromText(std::string_view text);
  std::string ToText() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The operators take in alpha and don't clamp; Lerp() needs the negative differences between
  // them.
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White rather than black, so a blend from here to kWhite changes alpha alone.
inline constexpr Color kClear{1, 1, 1, 0};

struct Gradient {
  enum class Direction { Down, Right, Diagonal };

  // Not explicit, so a plain Color can be given where a Gradient is expected; At() then gives that
  // colour everywhere.
  constexpr Gradient(Color flat = kWhite) : from(flat), to(flat) {}
  constexpr Gradient(Color from, Color to, Direction direction = Direction::Down)
      : from(from), to(to), direction(direction) {}

  // `fraction` runs from (0, 0) at the bottom left of what is painted to (1, 1) at its top right.
  Color At(Vec2 fraction) const;

  Color from;
  Color to;
  Direction direction = Direction::Down;
};

}  // namespace engine
