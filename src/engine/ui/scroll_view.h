#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/control.h"

namespace ui {

enum class Direction { Horizontal, Vertical };

// Slides a content node behind its own, clipped one: by drag, with inertia and a spring at the ends, or by wheel.
class ScrollView : public Control {
 public:
  // Makes `content` as broad as its parent, which is this view's node, and pins it to the top or the left.
  // Its length is the caller's to set, usually through a layout that fits its children.
  ScrollView(engine::Node& content, Direction direction);

  engine::Node& Content() const { return m_content; }
  bool IsHorizontal() const { return m_axis == 0; }
  bool IsVertical() const { return m_axis == 1; }

  // Canvas units from the start, which is the top or the left.
  float Offset() const;
  float MaxOffset() const;
  // Kept within the content; it ends any motion.
  void SetOffset(float offset);
  // From 0 at the start to 1 at the end.
  float Factor() const { return MaxOffset() > 0 ? Offset() / MaxOffset() : 0; }
  void SetFactor(float factor) { SetOffset(factor * MaxOffset()); }
  void StopMovement() { m_velocity = 0; }

  void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { m_dragging = false; }
  void OnWheel(engine::Vec2 notches) override;
  bool TakesDrags() const override { return true; }

  // Gives the offset, in each frame in which it changed.
  engine::Signal<float> onScrolled;

 protected:
  void OnDisable() override;
  void Update() override;

  float ViewLength() const { return GetNode().Size()[m_axis]; }

 private:
  void Place(float offset);
  float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }
  void Glide(float seconds);

  engine::Node& m_content;
  int m_axis;
  bool m_dragging = false;
  float m_dragOffset = 0;  // where the finger would have it without the spring
  float m_lastOffset = 0;
  float m_velocity = 0;
};

}  // namespace ui
