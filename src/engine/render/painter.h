#pragma once

#include <span>

#include "engine/ports/display.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheets.h"

namespace engine {

// A rounded rectangle, drawn as triangles so that it is sharp at any size.
struct Shape {
  static constexpr float kRound = 1e6f;  // as a radius: a pill, or a disc when the rectangle is square

  float radius = 0;
  float stroke = 0;    // above zero, only an edge this thick, inside the rectangle
  float softness = 0;  // the width over which the edge fades, for shadows and glows
};

// Turns pictures and shapes into the batched triangles of a frame.
class Painter {
 public:
  void BeginFrame();
  const DrawList& List() const { return m_list; }

  // The state for what follows; `clip` is in world units.
  void Begin(const Affine& toWorld, Color tint, const Rect& clip);
  const Affine& ToWorld() const { return m_toWorld; }
  void SetToWorld(const Affine& toWorld);
  Color Tint() const { return m_tint; }
  void SetTint(Color tint) { m_tint = tint; }
  void SetAdditive(bool additive) { m_additive = additive; }

  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  // The local height nearest to `y` that lies between two rows of pixels.
  float SnapY(float y) const;
  bool IsVisible(const Rect& rect) const { return m_toWorld.Bounds(rect).Overlaps(m_clip); }

  // A sprite with a border is sliced, with `borderScale` local units to each canvas unit of the border.
  void DrawSprite(Sprite sprite, const Rect& rect, const Gradient& paint, float borderScale = 1);
  // The part of the sprite that falls inside `window` when it is stretched over `rect`.
  void DrawCropped(Sprite sprite, const Rect& rect, const Rect& window, const Gradient& paint);
  void DrawShape(const Shape& shape, const Rect& rect, const Gradient& paint);
  // The shape filled with a sprite that is stretched over `spriteRect`.
  void DrawShape(const Shape& shape, const Rect& rect, const Gradient& paint, Sprite sprite, const Rect& spriteRect);
  // A pie, or with `stroke` a ring, clockwise from the top for `amount` of a turn. The sprite may be none.
  void DrawArc(const Rect& rect, float stroke, float amount, const Gradient& paint, Sprite sprite);
  // `paintRect` is the area over which the gradient runs.
  void DrawQuad(const TextureRegion& region, const Rect& rect, const Gradient& paint, const Rect& paintRect);

 private:
  // How the points of one figure get their colour and their place on the texture.
  struct Brush {
    TextureRegion region;
    Rect regionRect;
    const Gradient& paint;
    Rect paintRect;
  };
  // One outline of a figure: how far outside its edge, and how opaque.
  struct Ring {
    float offset;
    float alpha;
  };

  Brush BrushFor(Sprite sprite, const Rect& spriteRect, const Gradient& paint, const Rect& paintRect) const;
  void FillShape(const Shape& shape, const Rect& rect, const Brush& brush);
  void AddRings(const Shape& shape, const Rect& rect, const Brush& brush, std::span<const Ring> rings, bool fillInside);
  int Open(TextureId texture);
  void AddVertex(const Brush& brush, Vec2 point, float alpha = 1);
  void AddVertex(Vec2 point, Vec2 uv, Color color);
  void AddQuad(int a, int b, int c, int d);

  DrawList m_list;
  Affine m_worldToPixels;
  Affine m_toWorld;
  Affine m_toPixels;
  float m_pixelsPerUnit = 1;
  Color m_tint;
  Rect m_clip;
  PixelRect m_pixelClip;
  bool m_additive = false;
};

}  // namespace engine
