/*
 * Walks the node tree of the scenes and flattens it into sorted items. Each child inherits
 * placement, clip, alpha, order and touch from its parent, and an inactive node or an empty clip
 * drops the whole subtree.
 */
#include "engine/render/outline.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace engine {

std::span<const Outline::Item> Outline::Collect() {
  m_items.clear();
  Visit(Scenes::Top(), {{}, Camera::View(), 1, 0, true});
  // The sequence makes the order total; stable_sort would allocate in every frame.
  std::ranges::sort(m_items, {}, [](const Item& item) { return std::pair(item.sortingOrder, item.sequence); });
  return m_items;
}

void Outline::Visit(const Node& node, const Inherited& parent) {
  if (!node.m_active) return;
  Inherited own{node.PlaceIn(parent.placement), parent.clip, parent.alpha * node.m_alpha,
                node.m_sortingOrder.value_or(parent.sortingOrder), parent.takesTouches && node.m_takesTouches};
  auto& [toWorld, rect] = own.placement;
  // Scales about the centre: at 0.5, a centre at x 10 becomes 5, and the shift of 5 puts it back
  // at 10.
  if (node.m_drawScale != 1)
    toWorld = toWorld * Affine::Of(rect.Center() * (1 - node.m_drawScale), 0, Vec2(node.m_drawScale));
  if (node.m_clips) own.clip = own.clip.Intersection(toWorld.Bounds(rect));
  if (own.clip.IsEmpty()) return;

  for (const auto& component : node.m_components) {
    if (!component->m_live) continue;
    // A fully transparent node loses its graphics but keeps its controls, so it can still take
    // touches.
    Graphic* graphic = own.alpha > 0 ? component->AsGraphic() : nullptr;
    ui::Control* control = own.takesTouches ? component->AsControl() : nullptr;
    if (!graphic && !control) continue;
    m_items.push_back(
        {graphic, control, toWorld, rect, own.clip, own.alpha, own.sortingOrder, static_cast<int>(m_items.size())});
  }
  for (const auto& child : node.m_children) Visit(*child, own);
}

}  // namespace engine
