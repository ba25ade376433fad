#pragma once

#include <optional>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace ui {

// Fills its node's rectangle with a sprite, a shape, or a sprite cut to a shape. With neither it draws nothing.
class Image : public engine::SpriteGraphic {
 public:
  enum class Fit {
    Stretch,  // a sprite with a border is sliced
    Contain,
    Cover,  // cropped around the node's pivot
  };
  enum class FillMethod { Horizontal, Vertical, Radial };

  explicit Image(engine::Sprite sprite = {}, Fit fit = Fit::Stretch) : SpriteGraphic(sprite), m_fit(fit) {}
  Image(engine::Shape shape, engine::Gradient paint) : m_shape(shape), m_paint(paint) {}

  void SetFit(Fit fit) { m_fit = fit; }
  void SetShape(engine::Shape shape) { m_shape = shape; }
  const engine::Gradient& Paint() const { return m_paint; }
  void SetPaint(engine::Gradient paint) { m_paint = paint; }

  // Shows only this share: from the left, from the bottom, or clockwise from the top.
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { m_fillAmount = engine::Clamp01(amount); }
  void SetFillMethod(FillMethod method) { m_fillMethod = method; }

  // Cross-fades to a second sprite as the factor goes from 0 to 1.
  void SetBlend(engine::Sprite other, float factor);
  float BlendFactor() const { return m_blendFactor; }

  void SetNativeSize() { GetNode().SetSize(GetSprite().Size()); }

  void Draw(engine::Painter& painter, const engine::Rect& rect) override;

 private:
  void DrawLayer(engine::Painter& painter, const engine::Rect& rect, engine::Sprite sprite, float alpha) const;
  engine::Rect PlaceSprite(const engine::Rect& rect, engine::Sprite sprite) const;

  Fit m_fit = Fit::Stretch;
  std::optional<engine::Shape> m_shape;
  engine::Gradient m_paint;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  float m_fillAmount = 1;
  engine::Sprite m_blendSprite;
  float m_blendFactor = 0;
};

}  // namespace ui
