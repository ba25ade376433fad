/*
 * Sizes and scales a node so that it covers the screen in canvas units.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"

namespace ui {

using engine::Screen;
using engine::Vec2;

Box Canvas::AddTo(engine::Node& node, int sortingOrder) {
  const Vec2 fit = Screen::Size() / engine::kReferenceSize;
  node.SetSortingOrder(sortingOrder);
  node.Add<Canvas>().SetMatchWidthOrHeight(fit.x <= fit.y ? 0 : 1);
  return node;
}

Vec2 Canvas::ReferenceResolution() const { return engine::kReferenceSize; }

void Canvas::SetMatchWidthOrHeight(float match) {
  m_match = engine::Clamp01(match);
  // Size times scale factor gives back the screen's pixels.
  GetNode().SetSize(Screen::Size() / ScaleFactor());
  GetNode().SetScale(ScaleFactor() / engine::Camera::PixelsPerUnit());
}

float Canvas::ScaleFactor() const {
  const Vec2 fit = Screen::Size() / ReferenceResolution();
  // Blends the two ratios by powers: 2 and 0.5 at a match of 0.5 give 1.
  return std::pow(fit.x, 1 - m_match) * std::pow(fit.y, m_match);
}

}  // namespace ui
