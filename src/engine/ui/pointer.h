#pragma once

#include <optional>

#include "engine/render/outline.h"
#include "engine/ui/control.h"

namespace ui {

// Turns fingers into presses, clicks and drags. One finger works the UI at a time, so two buttons never fire at once.
class Pointer : public engine::Service {
 public:
  // The control on top at a world point.
  Control* ControlAt(engine::Vec2 point);
  // The one that a press there would go to.
  Control* PressTargetAt(engine::Vec2 point);

  // True when the finger came down on a control.
  bool Down(int finger, engine::Vec2 point);
  void Move(int finger, engine::Vec2 point);
  void Up(int finger, bool cancelled);
  void Wheel(engine::Vec2 point, engine::Vec2 notches);

 private:
  struct Gesture {
    int finger;
    PointerEvent event;
    engine::Ref<Control> pressed;
    engine::Ref<Control> dragged;
    bool moved = false;
  };

  engine::Outline m_outline;
  std::optional<Gesture> m_gesture;
};

}  // namespace ui
