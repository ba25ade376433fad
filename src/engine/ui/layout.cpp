/*
 * Places the children of stack and grid nodes along one axis or in equal cells. Both walk the
 * children through one shared visitor, which skips inactive ones and those told to be ignored. The
 * stack walks twice, to measure and then to place, because flexible children share what the fixed
 * ones leave; the grid needs one walk.
 */
#include "engine/ui/layout.h"

#include "engine/ui/box.h"

namespace ui {

using engine::Node;

namespace {

template <class Visit>
void ForEachPlaced(const Node& parent, Visit visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    if (!child.IsActive()) continue;
    const LayoutElement* element = child.Get<LayoutElement>();
    if (!element || !element->ignore) visit(child, element ? element->flex : 0);
  }
}

}  // namespace

void Stack::OnLayout() {
  Node& node = GetNode();
  // Starts one spacing short, as the loop adds one before each child: three children of 100 with
  // spacing 10 and padding 20 give 30 + 330 = 360.
  float used = 2 * m_style.padding - m_style.spacing;
  float totalFlex = 0;
  ForEachPlaced(node, [&](Node& child, float flex) {
    used += m_style.spacing + (flex > 0 ? 0 : child.Size()[m_axis]);
    totalFlex += flex;
  });
  if (m_style.fitContent) node.Resize(m_axis, std::max(used, 0.0f));

  const float spare = node.Size()[m_axis] - used;
  float along = m_style.padding;
  if (totalFlex == 0 && m_style.align != Align::Start) along += m_style.align == Align::Center ? spare / 2 : spare;
  ForEachPlaced(node, [&](Node& child, float flex) {
    const float before = child.Size()[m_axis];
    // With 300 to spare, flex 1 and 2 become 100 and 200.
    const float length = flex > 0 ? std::max(spare, 0.0f) * flex / totalFlex : before;
    m_axis == 0 ? Box(child).Left(length, along) : Box(child).Top(length, along);
    // Its own children were laid out for the length it had.
    if (std::abs(length - before) > 0.01f) child.Layout();
    along += length + m_style.spacing;
  });
}

void Grid::OnLayout() {
  Node& node = GetNode();
  const engine::Vec2 step = m_style.cell + m_style.spacing;
  // The last column needs no spacing after it, so one is added to the width: 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing an exact fit.
  const int fitting = static_cast<int>((node.Size().x + m_style.spacing.x + 0.01f) / step.x);
  const int columns = m_style.columns > 0 ? m_style.columns : std::max(fitting, 1);
  const float left = (node.Size().x - columns * step.x + m_style.spacing.x) / 2;
  int count = 0;
  ForEachPlaced(node, [&](Node& child, float) {
    Box(child)
        .Left(m_style.cell.x, left + count % columns * step.x)
        .Top(m_style.cell.y, m_style.padding + count / columns * step.y);
    ++count;
  });
  // Rounds up, so 7 children in 3 columns make 9 / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  if (m_style.fitHeight) node.Resize(1, std::max(rows * step.y - m_style.spacing.y, 0.0f) + 2 * m_style.padding);
}

}  // namespace ui
