#pragma once

#include "engine/ui/box.h"

namespace ui {

// Makes its node cover the screen and count in canvas units, scaled from the reference size.
class Canvas : public engine::Component {
 public:
  // The node's parent must be unscaled. Sprites of the world have sorting order 0 unless told otherwise.
  static Box AddTo(engine::Node& node, int sortingOrder);
  static Box Create(engine::Node& parent, std::string name, int sortingOrder) {
    return AddTo(parent.AddChild(std::move(name)), sortingOrder);
  }

  engine::Vec2 ReferenceResolution() const;
  // 0 keeps the reference width and 1 the reference height. It starts as whichever shows the whole reference.
  float MatchWidthOrHeight() const { return m_match; }
  void SetMatchWidthOrHeight(float match);
  // Screen pixels per canvas unit.
  float ScaleFactor() const;

 private:
  float m_match = 0;
};

}  // namespace ui
