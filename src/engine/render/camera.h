#pragma once

#include "engine/math.h"

namespace engine {

// The canvas that screens are laid out for, and how many of its units make one of the world.
inline constexpr Vec2 kReferenceSize{1080, 1920};
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

// In pixels; fixed for the whole run.
class Screen {
 public:
  static Vec2 Size();
  static int Width() { return static_cast<int>(Size().x); }
  static int Height() { return static_cast<int>(Size().y); }
};

// Orthographic, centred on the world's origin, and just large enough to show the whole reference canvas.
class Camera {
 public:
  static float PixelsPerUnit();
  // Half the height of the view, in world units.
  static float OrthographicSize() { return View().max.y; }
  static Rect View();

  // Screen points are pixels from the bottom left; viewport points run from 0 to 1.
  static Vec2 ScreenToWorld(Vec2 screen) { return (screen - Screen::Size() / 2.0f) / PixelsPerUnit(); }
  static Vec2 WorldToScreen(Vec2 world) { return world * PixelsPerUnit() + Screen::Size() / 2.0f; }
  static Vec2 WorldToViewport(Vec2 world) { return WorldToScreen(world) / Screen::Size(); }
};

}  // namespace engine
