/*
 * Writes a node's anchors, offsets and flags behind the chained layout calls. The calls that place
 * a box on one axis end up in Stretch.
 */
#include "engine/ui/box.h"

#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace ui {

using engine::Vec2;

// Both gaps count inwards, so the high one is negated. Left(200, 24) arrives with gaps of 24 and
// -224, and gives offsets 24 and 224 from the parent's left edge.
Box Box::Stretch(int axis, float fromAnchor, float toAnchor, float lowGap, float highGap) const {
  Vec2 anchorMin = m_node->AnchorMin(), anchorMax = m_node->AnchorMax();
  Vec2 offsetMin = m_node->OffsetMin(), offsetMax = m_node->OffsetMax();
  anchorMin[axis] = fromAnchor;
  anchorMax[axis] = toAnchor;
  offsetMin[axis] = lowGap;
  offsetMax[axis] = -highGap;
  m_node->SetAnchors(anchorMin, anchorMax);
  m_node->SetOffsets(offsetMin, offsetMax);
  return *this;
}

Box Box::Flex(float weight) const {
  Add<LayoutElement>().flex = weight;
  return *this;
}

Box Box::IgnoreLayout() const {
  Add<LayoutElement>().ignore = true;
  return *this;
}

Box Box::Pivot(float x, float y) const {
  // Read before the pivot changes and put back after, which holds the rectangle still.
  const Vec2 min = m_node->OffsetMin(), max = m_node->OffsetMax();
  m_node->SetPivot({x, y});
  m_node->SetOffsets(min, max);
  return *this;
}

Box Box::Hidden() const {
  m_node->SetActive(false);
  return *this;
}

Box Box::Clip() const {
  m_node->SetClips(true);
  return *this;
}

Box Box::BlockTouches() const {
  Add<Control>();
  return *this;
}

}  // namespace ui
