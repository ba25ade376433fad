/*
 * Scales by the tighter axis: a 1080 by 2400 display gives ratios 1 and 1.25, so 100 pixels per
 * unit.
 */
#include "engine/render/camera.h"

#include "engine/app.h"
#include "engine/ports/display.h"

namespace engine {

Vec2 Screen::Size() { return App::Current().GetPorts().display->Size(); }

float Camera::PixelsPerUnit() {
  const Vec2 fit = Screen::Size() / kReferenceSize;
  return std::min(fit.x, fit.y) * kCanvasUnitsPerWorldUnit;
}

Rect Camera::View() { return Rect::Around({0, 0}, Screen::Size() / PixelsPerUnit()); }

}  // namespace engine
