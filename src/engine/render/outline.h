#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The active graphics and controls as a flat list, from the back of the screen to the front.
class Outline {
 public:
  struct Item {
    Graphic* graphic;  // one of these two is set
    ui::Control* control;
    Affine toWorld;
    Rect rect;  // in the node's own space
    Rect clip;  // in the world
    float alpha;
    int sortingOrder;
    int sequence;
  };

  // Valid until the next call, or until a node is freed.
  std::span<const Item> Collect();

 private:
  struct Inherited {
    Node::Placement placement;
    Rect clip;
    float alpha;
    int sortingOrder;
    bool takesTouches;
  };

  void Visit(const Node& node, const Inherited& parent);

  std::vector<Item> m_items;
};

}  // namespace engine
