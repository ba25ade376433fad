/*
 * Draws a sprite around its node's position, turning canvas units into world units.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

Vec2 SpriteRenderer::Size() const { return m_size.value_or(GetSprite().Size() / kCanvasUnitsPerWorldUnit); }

void SpriteRenderer::Draw(Painter& painter, const Rect&) {
  const Vec2 size = Size();
  painter.SetAdditive(IsAdditive());
  // A size of (2, 1) with the pivot (0.5, 0.5) gives a box from (-1, -0.5) to (1, 0.5).
  painter.DrawSprite(GetSprite(), {-size * m_pivot, size * (1.0f - m_pivot)}, kWhite, 1 / kCanvasUnitsPerWorldUnit);
}

}  // namespace engine
