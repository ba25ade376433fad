/*
 * Draws up to two layers, the sprite and the one it fades to. Each layer is placed by the fit, cut
 * by the fill amount, and sent to the painter call that suits it.
 */
#include "engine/ui/image.h"

namespace ui {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

void Image::SetBlend(Sprite other, float factor) {
  // Without a second sprite the factor is 0, so the first stays solid.
  m_blendSprite = other;
  m_blendFactor = other ? engine::Clamp01(factor) : 0;
}

void Image::Draw(engine::Painter& painter, const Rect& rect) {
  if (m_fillAmount <= 0) return;
  painter.SetAdditive(IsAdditive());
  // The lower layer stays solid for the first half, or the ground would show through in the middle of a fade.
  if (m_blendFactor < 1) DrawLayer(painter, rect, GetSprite(), std::min(1.0f, 2 - 2 * m_blendFactor));
  if (m_blendFactor > 0) DrawLayer(painter, rect, m_blendSprite, m_blendFactor);
}

// For a square sprite of 100 in a rectangle of 200 by 100, Contain gives 100 by 100 and Cover 200
// by 200. Cover lays the sprite around the origin by the pivot, which decides what is cropped.
Rect Image::PlaceSprite(const Rect& rect, Sprite sprite) const {
  if (!sprite || m_fit == Fit::Stretch) return rect;
  const Vec2 fit = rect.Size() / sprite.Size();
  if (m_fit == Fit::Contain) return Rect::Around(rect.Center(), sprite.Size() * std::min(fit.x, fit.y));
  const Vec2 size = sprite.Size() * std::max(fit.x, fit.y);
  return {-size * GetNode().Pivot(), size * (1.0f - GetNode().Pivot())};
}

void Image::DrawLayer(engine::Painter& painter, const Rect& rect, Sprite sprite, float alpha) const {
  if (!sprite && !m_shape) return;
  engine::Gradient paint = m_paint;
  paint.from.a *= alpha;
  paint.to.a *= alpha;
  const Rect spriteRect = PlaceSprite(rect, sprite);
  Rect shown = spriteRect.Intersection(rect);
  const bool isWhole = m_fillAmount == 1;

  if (m_fillMethod == FillMethod::Radial && !isWhole) {
    return painter.DrawArc(shown, m_shape ? m_shape->stroke : 0, m_fillAmount, paint, sprite);
  }
  const int axis = m_fillMethod == FillMethod::Vertical ? 1 : 0;
  // Cuts only what is shown; `spriteRect` keeps its size, so a partly filled sprite is cropped and
  // not squeezed.
  shown.max[axis] = engine::Lerp(shown.min[axis], shown.max[axis], m_fillAmount);

  if (m_shape) {
    painter.DrawShape(*m_shape, shown, paint, sprite, spriteRect);
  } else if (isWhole && m_fit == Fit::Stretch) {
    painter.DrawSprite(sprite, rect, paint);
  } else {
    painter.DrawCropped(sprite, spriteRect, shown, paint);
  }
}

}  // namespace ui
