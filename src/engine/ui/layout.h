#pragma once

#include "engine/ui/text.h"

namespace ui {

struct LayoutElement : engine::Component {
  float flex = 0;
  bool ignore = false;
};

struct StackStyle {
  float spacing = 0;
  float padding = 0;  // at both ends
  Align align = Align::Start;
  bool fitContent = false;  // the node's own length follows its children
};

// Lines up the active children along one axis, by their own lengths. On the other axis they keep their anchors.
class Stack : public engine::Component {
 protected:
  Stack(int axis, const StackStyle& style) : m_axis(axis), m_style(style) {}
  void OnLayout() override;

 private:
  int m_axis;
  StackStyle m_style;
};

// From left to right.
class Row final : public Stack {
 public:
  explicit Row(const StackStyle& style = {}) : Stack(0, style) {}
};

// From the top down.
class Column final : public Stack {
 public:
  explicit Column(const StackStyle& style = {}) : Stack(1, style) {}
};

struct GridStyle {
  engine::Vec2 cell;
  engine::Vec2 spacing{0, 0};
  int columns = 0;    // 0 for as many as fit
  float padding = 0;  // above and below
  bool fitHeight = true;
};

// Gives the active children equal cells, in centred rows from the top.
class Grid final : public engine::Component {
 public:
  explicit Grid(const GridStyle& style) : m_style(style) {}

 protected:
  void OnLayout() override;

 private:
  GridStyle m_style;
};

}  // namespace ui
