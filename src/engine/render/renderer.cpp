/*
 * Paints the visible graphics into the draw list and presents it; the sheets free pages only
 * afterwards, when the frame's uses are known.
 */
#include "engine/render/renderer.h"

#include "engine/render/fonts.h"
#include "engine/render/graphic.h"

namespace engine {

void Renderer::Draw() {
  const int generation = Fonts::Get().Generation();
  Paint();
  // A new generation during the paint leaves earlier items relying on the old one, so the whole
  // list is painted once more.
  if (Fonts::Get().Generation() != generation) Paint();
  App::Current().GetPorts().display->Present(m_painter.List());
  SpriteSheets::Get().AfterDraw();
}

void Renderer::Paint() {
  m_painter.BeginFrame();
  for (const Outline::Item& item : m_outline.Collect()) {
    if (!item.graphic || item.graphic->Alpha() <= 0) continue;
    const Color color = item.graphic->GetColor();
    m_painter.Begin(item.toWorld, color.WithAlpha(color.a * item.alpha), item.clip);
    item.graphic->Draw(m_painter, item.rect);
  }
}

}  // namespace engine
