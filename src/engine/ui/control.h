#pragma once

#include "engine/scene/component.h"

namespace ui {

// Positions are in the world.
struct PointerEvent {
  engine::Vec2 position;
  engine::Vec2 pressPosition;
  engine::Vec2 delta;  // since the last event; when a drag begins, since the press
};

// Takes the touches on its node's rectangle, so that nothing behind gets them; by itself it does no more than that.
// A press goes to the nearest control that takes presses, from the one touched upwards, and a drag likewise.
class Control : public engine::Component {
 public:
  // A control that is not interactable still blocks.
  bool IsInteractable() const { return m_interactable; }
  virtual void SetInteractable(bool interactable) { m_interactable = interactable; }

  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when the press turns into a drag or is cancelled.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}

  virtual bool TakesDrags() const { return false; }
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(engine::Vec2 /*notches*/) {}

 private:
  Control* AsControl() final { return this; }

  bool m_interactable = true;
};

}  // namespace ui
