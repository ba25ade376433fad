/*
 * Finds the control under a point and runs one finger's gesture from press to release. Down picks
 * two targets, one for the press and one for the drag, which may differ, as with a button inside a
 * scrolling list. Move decides when the press turns into a drag and takes the press back from the
 * other control. Up then ends the drag or makes the click. The gesture in m_gesture ties the three
 * together, and events of other fingers don't touch it.
 */
#include "engine/ui/pointer.h"

namespace ui {

using engine::Vec2;

namespace {

// World units that a finger may wander before its press becomes a drag.
constexpr float kDragThreshold = 0.24f;

// Climbs from the touched control to the closest one that takes the event. Ancestors that are
// inactive or disabled are passed over, but the touched control is returned without that test, so
// callers that will send events add IfUsable.
Control* Nearest(Control* touched, bool (Control::*takes)() const) {
  if (!touched || (touched->*takes)()) return touched;
  for (const engine::Node* node = touched->GetNode().Parent(); node; node = node->Parent()) {
    Control* control = node->Get<Control>();
    if (control && control->IsActiveAndEnabled() && (control->*takes)()) return control;
  }
  return nullptr;
}

Control* IfUsable(Control* control) {
  return control && control->IsActiveAndEnabled() && control->IsInteractable() ? control : nullptr;
}

}  // namespace

Control* Pointer::ControlAt(Vec2 point) {
  const engine::App& app = engine::App::Current();
  const bool systemOnly = app.IsPaused() || app.IsCovered();
  const auto items = m_outline.Collect();
  // Backwards, so that of two overlapping controls the later one in the outline wins.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->control || (systemOnly && !item->control->GetNode().IsSystem())) continue;
    // The bounds rule out a node scaled to nothing, whose inverse would catch every point.
    const engine::Rect bounds = item->toWorld.Bounds(item->rect).Intersection(item->clip);
    if (bounds.IsEmpty() || !bounds.Contains(point)) continue;
    // The bounds of a rotated node are larger than the node, so the point is tested once more in
    // the node's own space.
    if (item->rect.Contains(item->toWorld.Inverse().Point(point))) return item->control;
  }
  return nullptr;
}

Control* Pointer::PressTargetAt(Vec2 point) { return Nearest(ControlAt(point), &Control::TakesPresses); }

bool Pointer::Down(int finger, Vec2 point) {
  Control* touched = ControlAt(point);
  // A second finger starts nothing while a gesture runs, but the caller still learns whether it
  // hit a control.
  if (!touched || m_gesture) return touched != nullptr;
  const Gesture gesture{finger,
                        {point, point, {0, 0}},
                        IfUsable(Nearest(touched, &Control::TakesPresses)),
                        IfUsable(Nearest(touched, &Control::TakesDrags))};
  m_gesture = gesture;
  if (gesture.dragged) gesture.dragged->OnInitializePotentialDrag(gesture.event);
  if (gesture.pressed) gesture.pressed->OnPointerDown(gesture.event);
  return true;
}

void Pointer::Move(int finger, Vec2 point) {
  if (!m_gesture || m_gesture->finger != finger) return;
  Gesture& gesture = *m_gesture;
  PointerEvent& event = gesture.event;
  // Until the threshold is passed, the delta counts from the press, so the first drag event makes
  // up for the whole way: moves to 0.1 and then 0.3 give one delta of 0.3.
  event.delta = point - (gesture.moved ? event.position : event.pressPosition);
  event.position = point;
  if (!gesture.moved && engine::Length(event.delta) < kDragThreshold) return;

  // Set even when nothing can be dragged, since Up then has to check where the finger ended.
  const bool begins = !std::exchange(gesture.moved, true);
  Control* dragged = IfUsable(gesture.dragged);
  if (!dragged) return;
  if (begins) {
    // Emptying the reference keeps Up from releasing or clicking this control again. A control
    // that is both pressed and dragged keeps its press.
    if (gesture.pressed && gesture.pressed.Get() != dragged) std::exchange(gesture.pressed, {})->OnPointerUp(event);
    dragged->OnBeginDrag(event);
  }
  dragged->OnDrag(event);
}

void Pointer::Up(int finger, bool cancelled) {
  if (!m_gesture || m_gesture->finger != finger) return;
  // Cleared before the handlers run, so that they find no gesture in progress.
  const Gesture gesture = *std::exchange(m_gesture, std::nullopt);
  if (gesture.pressed) gesture.pressed->OnPointerUp(gesture.event);
  if (gesture.moved && gesture.dragged) return gesture.dragged->OnEndDrag(gesture.event);

  Control* pressed = IfUsable(gesture.pressed);
  if (cancelled || !pressed) return;
  // A finger that wandered without dragging still clicks if it ends over the control it pressed.
  if (!gesture.moved || PressTargetAt(gesture.event.position) == pressed) pressed->OnClick(gesture.event);
}

void Pointer::Wheel(Vec2 point, Vec2 notches) {
  if (Control* control = IfUsable(Nearest(ControlAt(point), &Control::TakesDrags))) control->OnWheel(notches);
}

}  // namespace ui
