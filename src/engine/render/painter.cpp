/*
 * Turns sprites, rounded shapes and arcs into the vertices, indices and batches of one draw list.
 * BeginFrame empties the list and fixes the step from world to pixels; Begin then sets transform,
 * tint and clip for the draws that follow. A figure first calls Open for its texture, then adds
 * its vertices and quads, with indices that count from the start of the batch. Nothing may open
 * another batch halfway through a figure, because vertices and quads are counted in the last one.
 */
#include "engine/render/painter.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/fonts.h"

namespace engine {
namespace {

constexpr int kMaxCornerSteps = 16;

Vec2 FractionIn(const Rect& rect, Vec2 point) { return (point - rect.min) / rect.Size(); }

// Enough that no chord strays a quarter of a pixel from the true curve.
int StepsPerQuarter(float radiusInPixels) {
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(radiusInPixels) * 1.1f)), 1, kMaxCornerSteps);
}

}  // namespace

void Painter::BeginFrame() {
  m_list.vertices.clear();
  m_list.indices.clear();
  m_list.batches.clear();
  // The negative y scale turns the world's upward axis into pixel rows that count down from the
  // top.
  m_worldToPixels = Affine::Of(Screen::Size() / 2.0f, 0, Vec2(1, -1) * Camera::PixelsPerUnit());
}

void Painter::Begin(const Affine& toWorld, Color tint, const Rect& clip) {
  SetToWorld(toWorld);
  m_tint = tint;
  m_additive = false;
  m_clip = clip;
  const Rect pixels = m_worldToPixels.Bounds(clip);
  // Rounds the two edges, not the size, so that clips that touch in the world still share a pixel
  // edge: 10.4 to 20.6 becomes 10 to 21, a width of 11.
  const Vec2i min(pixels.min + 0.5f);
  const Vec2i max(pixels.max + 0.5f);
  m_pixelClip = {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Painter::SetToWorld(const Affine& toWorld) {
  m_toWorld = toWorld;
  m_toPixels = m_worldToPixels * toWorld;
  // The square root of the area scale, so a stretch of 2 by 8 counts as 4. It is 0 for a flattened
  // transform, which shapes and arcs check before they divide by it.
  m_pixelsPerUnit = std::sqrt(std::abs(m_toPixels.x.x * m_toPixels.y.y - m_toPixels.y.x * m_toPixels.x.y));
}

float Painter::SnapY(float y) const {
  // Snapping makes sense only while x has no effect on the pixel row. With an origin of 960 and a
  // y scale of -100, 0.123 lands on 947.7, rounds to 948 and comes back as 0.12.
  if (m_toPixels.x.y != 0 || m_toPixels.y.y == 0) return y;
  return (std::round(m_toPixels.Point({0, y}).y) - m_toPixels.origin.y) / m_toPixels.y.y;
}

Painter::Brush Painter::BrushFor(Sprite sprite, const Rect& spriteRect, const Gradient& paint,
                                 const Rect& paintRect) const {
  // The white spot's region is a single point, so every vertex reads the same white whatever its
  // share of the rectangle.
  if (!sprite) return {Fonts::Get().WhiteSpot(), spriteRect, paint, paintRect};
  // Source pixels for each screen pixel: 400 drawn over 100 gives 4. The axis that shrinks least
  // decides the value passed on.
  const Vec2 shrink = Vec2(sprite.Entry().Width, sprite.Entry().Height) / (spriteRect.Size() * m_pixelsPerUnit);
  return {SpriteSheets::Get().Use(sprite.Entry(), std::min(shrink.x, shrink.y)), spriteRect, paint, paintRect};
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Gradient& paint, float borderScale) {
  if (!sprite || !IsVisible(rect) || rect.IsEmpty()) return;
  const SpriteEntry& entry = sprite.Entry();
  if (entry.Border.empty()) return DrawCropped(sprite, rect, rect, paint);

  const Vec2 low{entry.Border[0], entry.Border[1]};
  const Vec2 high{entry.Border[2], entry.Border[3]};
  const Vec2 pixels(entry.Width, entry.Height);
  Vec2 scale(entry.Scale * borderScale);
  for (const int axis : {0, 1}) {
    const float borders = low[axis] + high[axis];
    // Keeps opposite borders from crossing in a small rectangle: borders of 30 and 30 in a width
    // of 40 are scaled by 40 / 60. Each axis is limited on its own.
    if (borders > 0) scale[axis] = std::min(scale[axis], rect.Size()[axis] / borders);
  }
  const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array<Vec2, 4> shares{Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
  const TextureRegion region = SpriteSheets::Get().Use(entry, 0);
  const int first = Open(region.texture);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const Vec2 point{cuts[column].x, cuts[row].y};
      AddVertex(point, region.uv.At({shares[column].x, shares[row].y}), paint.At(FractionIn(rect, point)));
      const int here = first + row * 4 + column;
      // Each vertex past the first row and column closes the cell below and to its left, so the 16
      // points make nine quads.
      if (row > 0 && column > 0) AddQuad(here - 5, here - 4, here, here - 1);
    }
  }
}

void Painter::DrawCropped(Sprite sprite, const Rect& rect, const Rect& window, const Gradient& paint) {
  const Rect shown = rect.Intersection(window);
  if (!sprite || shown.IsEmpty() || !IsVisible(shown)) return;
  const TextureRegion whole = BrushFor(sprite, rect, paint, rect).region;
  const Rect uv{whole.uv.At(FractionIn(rect, shown.min)), whole.uv.At(FractionIn(rect, shown.max))};
  // The gradient still runs over the whole rectangle, so cropping does not squeeze its colours.
  DrawQuad({whole.texture, uv}, shown, paint, rect);
}

void Painter::DrawQuad(const TextureRegion& region, const Rect& rect, const Gradient& paint, const Rect& paintRect) {
  const int first = Open(region.texture);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = rect.At(corner);
    AddVertex(point, region.uv.At(corner), paint.At(FractionIn(paintRect, point)));
  }
  AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::DrawShape(const Shape& shape, const Rect& rect, const Gradient& paint) {
  DrawShape(shape, rect, paint, {}, rect);
}

void Painter::DrawShape(const Shape& shape, const Rect& rect, const Gradient& paint, Sprite sprite,
                        const Rect& spriteRect) {
  if (rect.IsEmpty() || m_pixelsPerUnit == 0 || !IsVisible(rect.Grown(shape.softness))) return;
  FillShape(shape, rect, BrushFor(sprite, spriteRect, paint, rect));
}

void Painter::FillShape(const Shape& shape, const Rect& rect, const Brush& brush) {
  const bool isPlain = shape.radius == 0 && shape.stroke == 0 && shape.softness == 0;
  // Half a pixel to either side of an edge smooths it. Plain rectangles stay hard, so that neighbours meet without a
  // seam.
  const float half = isPlain ? 0 : std::max(shape.softness, 1 / m_pixelsPerUnit) / 2;
  if (isPlain) {
    AddRings(shape, rect, brush, std::array{Ring{0, 1}}, true);
  } else if (shape.stroke > 0) {
    // A stroke thinner than the smoothing grows fainter instead of vanishing between pixels:
    // stroke 0.2 with half 0.5 gives a core of 0.1 and an alpha of 0.2.
    const float core = std::min(half, shape.stroke / 2);
    const float alpha = core / half;
    const std::array rings{Ring{-shape.stroke - half, 0}, Ring{core - shape.stroke, alpha}, Ring{-core, alpha},
                           Ring{half, 0}};
    AddRings(shape, rect, brush, rings, false);
  } else if (shape.softness > 0) {
    // Straight fades between seven rings stand in for a curve that is steepest near the edge and
    // flat at both ends.
    const std::array rings{Ring{-half, 1}, Ring{-half * 0.7f, 0.92f}, Ring{-half * 0.35f, 0.7f},
                           Ring{0, 0.42f}, Ring{half * 0.35f, 0.18f}, Ring{half * 0.7f, 0.04f},
                           Ring{half, 0}};
    AddRings(shape, rect, brush, rings, true);
  } else {
    AddRings(shape, rect, brush, std::array{Ring{-half, 1}, Ring{half, 0}}, true);
  }
}

void Painter::AddRings(const Shape& shape, const Rect& rect, const Brush& brush, std::span<const Ring> rings,
                       bool fillInside) {
  // No ring goes deeper than half the shorter side, where the inside closes up. The radius is cut
  // to the same limit, which is how kRound becomes a pill.
  const float deepest = std::min(rect.Width(), rect.Height()) / 2;
  const float radius = std::min(shape.radius, deepest);
  // Softness rounds the corners of the fade even when the radius is 0. With no steps, each corner
  // is a single vertex and reach below is 0.
  const int steps = radius + shape.softness > 0 ? StepsPerQuarter((radius + shape.softness) * m_pixelsPerUnit) : 0;
  std::array<Vec2, kMaxCornerSteps + 1> quarter{Vec2(1, 1)};
  for (int i = 0; steps > 0 && i <= steps; ++i)
    quarter[i] = {std::cos(kPi / 2 * i / steps), std::sin(kPi / 2 * i / steps)};

  const int count = 4 * (steps + 1);
  const int first = Open(brush.region.texture);
  for (const Ring& ring : rings) {
    const float offset = std::max(ring.offset, -deepest);
    // For radius 10, offset -4 leaves a corner radius of 6 about the same centres. Past -10 the
    // reach stays 0 and the centres move inwards instead.
    const float reach = steps > 0 ? std::max(0.0f, radius + offset) : 0;
    const Rect centers = rect.Grown(offset - reach);
    for (int i = 0; i < count; ++i) {
      // Anticlockwise from the top right; each corner is the first one turned by a quarter.
      const int corner = i / (steps + 1);
      const Vec2 d = quarter[i % (steps + 1)];
      const Vec2 direction = corner == 0 ? d : corner == 1 ? Vec2(-d.y, d.x) : corner == 2 ? -d : Vec2(d.y, -d.x);
      AddVertex(brush, centers.At({corner == 0 || corner == 3, corner < 2}) + direction * reach, ring.alpha);
    }
  }
  // Zigzag across the inside: long slivers from one point are slow to fill.
  for (int i = 0; fillInside && i < count / 2 - 1; ++i) {
    // Joins vertices from both ends of the first ring, which must therefore be the innermost. Four
    // vertices give the one quad 0, 1, 2, 3; eight give three quads.
    AddQuad(first + i, first + i + 1, first + count - 2 - i, first + count - 1 - i);
  }
  for (int ring = 1; ring < std::ssize(rings); ++ring) {
    const int outer = first + ring * count;
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      // Every ring has the same count of vertices in the same order, so equal positions on
      // neighbouring rings face each other.
      AddQuad(outer - count + i, outer + i, outer + next, outer - count + next);
    }
  }
}

void Painter::DrawArc(const Rect& rect, float stroke, float amount, const Gradient& paint, Sprite sprite) {
  if (amount <= 0 || rect.IsEmpty() || m_pixelsPerUnit == 0 || !IsVisible(rect)) return;
  const Brush brush = BrushFor(sprite, rect, paint, rect);
  const float radius = std::min(rect.Width(), rect.Height()) / 2;
  const float half = 0.5f / m_pixelsPerUnit;
  // Without a stroke, both inner rings end up at the centre, the second of them opaque, so a pie
  // has no faded hole.
  const float hole = stroke > 0 ? radius - stroke : -half;
  const std::array rings{Ring{std::max(0.0f, hole - half), 0}, Ring{hole + half, 1}, Ring{radius - half, 1},
                         Ring{radius + half, 0}};
  // Rounded up from a positive number, so there is at least one step to divide by. Ten steps per
  // quarter and an amount of 0.25 give 10.
  const int steps = static_cast<int>(std::ceil(4 * StepsPerQuarter(radius * m_pixelsPerUnit) * amount));
  const int first = Open(brush.region.texture);
  for (int step = 0; step <= steps; ++step) {
    const float angle = 2 * kPi * amount * step / steps;
    for (int ring = 0; ring < 4; ++ring) {
      AddVertex(brush, rect.Center() + Vec2(std::sin(angle), std::cos(angle)) * rings[ring].offset, rings[ring].alpha);
      const int here = first + step * 4 + ring;
      if (step > 0 && ring > 0) AddQuad(here - 5, here - 4, here, here - 1);
    }
  }
}

// Gives the index that the next vertex will have in the batch.
int Painter::Open(TextureId texture) {
  auto& batches = m_list.batches;
  // Only the last batch is ever extended, which keeps the drawing order; a change of texture or
  // clip starts a new one.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != m_pixelClip) {
    batches.push_back({texture, m_pixelClip, static_cast<int>(m_list.vertices.size()), 0,
                       static_cast<int>(m_list.indices.size()), 0});
  }
  return batches.back().vertexCount;
}

void Painter::AddVertex(const Brush& brush, Vec2 point, float alpha) {
  const Vec2 share = FractionIn(brush.regionRect, point);
  Color color = brush.paint.At(FractionIn(brush.paintRect, point));
  color.a *= alpha;
  // Points of a smoothed edge lie outside the rectangle; clamping keeps them from reading beyond
  // the sprite's region.
  AddVertex(point, brush.region.uv.At({Clamp01(share.x), Clamp01(share.y)}), color);
}

void Painter::AddVertex(Vec2 point, Vec2 uv, Color color) {
  const Color tinted = color * m_tint;
  const float alpha = Clamp01(tinted.a);
  // Colours are stored multiplied by alpha: a full channel at alpha 0.5 becomes 128. Additive
  // vertices store alpha 0, so under premultiplied blending they add light, and they can share a
  // batch with ordinary ones.
  const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
  const Vec2 at = m_toPixels.Point(point);
  m_list.vertices.push_back(
      {at.x, at.y, byte(tinted.r), byte(tinted.g), byte(tinted.b), byte(m_additive ? 0 : 1), uv.x, uv.y});
  ++m_list.batches.back().vertexCount;
}

void Painter::AddQuad(int a, int b, int c, int d) {
  m_list.indices.insert(m_list.indices.end(), {a, b, c, a, c, d});
  m_list.batches.back().indexCount += 6;
}

}  // namespace engine
