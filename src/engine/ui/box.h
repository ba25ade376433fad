#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {

// A handle on a node for writing layouts, in canvas units. A new child fills its parent; each call below then decides
// one axis and leaves the other alone:
//   card.Child("Cover").Left(200, 24).CenterY(200)
// The pivot stays at the centre, so that whatever is scaled or turned moves about its middle.
class Box {
 public:
  Box(engine::Node& node) : m_node(&node) {}
  Box(const engine::Component& component) : m_node(&component.GetNode()) {}

  operator engine::Node&() const { return *m_node; }
  engine::Node& GetNode() const { return *m_node; }
  engine::Node* operator->() const { return m_node; }

  Box Child(std::string name) const { return Box(m_node->AddChild(std::move(name))).Fill(); }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return m_node->Add<T>(std::forward<Args>(args)...);
  }

  // `gap` is the distance from that edge of the parent.
  Box Left(float width, float gap = 0) const { return Pin(0, 0, width, gap + width / 2); }
  Box Right(float width, float gap = 0) const { return Pin(0, 1, width, -gap - width / 2); }
  Box Top(float height, float gap = 0) const { return Pin(1, 1, height, -gap - height / 2); }
  Box Bottom(float height, float gap = 0) const { return Pin(1, 0, height, gap + height / 2); }
  // `shift` is to the right, or up.
  Box CenterX(float width, float shift = 0) const { return Pin(0, 0.5f, width, shift); }
  Box CenterY(float height, float shift = 0) const { return Pin(1, 0.5f, height, shift); }
  Box Center(float width, float height) const { return CenterX(width).CenterY(height); }

  // Stretches between the parent's edges, less these gaps.
  Box SpanX(float left, float right) const { return Stretch(0, 0, 1, left, right); }
  Box SpanY(float top, float bottom) const { return Stretch(1, 0, 1, bottom, top); }
  Box Fill(float gap = 0) const { return SpanX(gap, gap).SpanY(gap, gap); }
  // Stretches between two shares of the parent's width.
  Box ShareX(float from, float to, float leftGap = 0, float rightGap = 0) const {
    return Stretch(0, from, to, leftGap, rightGap);
  }

  // For the children of a Row or a Column, which places them.
  Box Width(float width) const { return CenterX(width); }
  Box Height(float height) const { return CenterY(height); }
  // Takes this share of the length that the others leave over.
  Box Flex(float weight = 1) const;
  // Keeps its own place inside a Row, a Column or a Grid.
  Box IgnoreLayout() const;

  // Moves the pivot, and not the rectangle.
  Box Pivot(float x, float y) const;
  Box Hidden() const;
  Box Clip() const;
  // Touches stop here instead of reaching what lies behind.
  Box BlockTouches() const;

 private:
  Box Pin(int axis, float anchor, float length, float center) const {
    return Stretch(axis, anchor, anchor, center - length / 2, -center - length / 2);
  }
  Box Stretch(int axis, float fromAnchor, float toAnchor, float lowGap, float highGap) const;

  engine::Node* m_node;
};

}  // namespace ui
