#include "support/screen_reader.h"

#include <algorithm>
#include <limits>

#include "engine/render/outline.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace test::screen {

using engine::Node;
using engine::Vec2;
using Item = engine::Outline::Item;

namespace {

struct Reader : engine::Service {
  engine::Outline outline;
};

engine::Rect VisiblePart(const Item& item) {
  return item.toWorld.Bounds(item.rect.Grown(0.01f)).Intersection(item.clip);
}

// From the back to the front.
std::vector<Item> VisibleItems() {
  std::vector<Item> visible;
  for (const Item& item : engine::App::Current().Get<Reader>().outline.Collect()) {
    const bool isDrawn = !item.graphic || item.graphic->Alpha() * item.alpha > 0.05f;
    if (isDrawn && !VisiblePart(item).IsEmpty()) visible.push_back(item);
  }
  return visible;
}

const Node& NodeOf(const Item& item) { return item.graphic ? item.graphic->GetNode() : item.control->GetNode(); }

const std::string* TextOf(const Item& item) {
  const auto* text = dynamic_cast<const ui::Text*>(item.graphic);
  return text && !text->GetText().empty() ? &text->GetText() : nullptr;
}

// The visible nodes that say the label or bear it as their name, front first.
std::vector<const Node*> NodesLabelled(std::string_view label) {
  std::vector<const Node*> nodes;
  for (const Item& item : VisibleItems()) {
    if (TextOf(item) && *TextOf(item) == label) nodes.push_back(&NodeOf(item));
    for (const Node* node = &NodeOf(item); node; node = node->Parent()) {
      if (node->Name() == label && std::ranges::find(nodes, node) == nodes.end()) nodes.push_back(node);
    }
  }
  std::ranges::reverse(nodes);
  return nodes;
}

// How far up from `node` one must go to find `other` below.
int StepsToCommonAncestor(const Node& node, const Node& other) {
  return other.IsWithin(node) ? 0 : 1 + StepsToCommonAncestor(*node.Parent(), other);
}

}  // namespace

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const Item& item : VisibleItems()) {
    if (const std::string* text = TextOf(item)) texts.push_back(*text);
  }
  return texts;
}

bool Shows(std::string_view label) { return !NodesLabelled(label).empty(); }

std::optional<Vec2> PointOn(const ui::Control& control) {
  const std::vector<Item> items = VisibleItems();
  const auto item = std::ranges::find(items, &control, &Item::control);
  if (item == items.end() || !control.IsInteractable()) return std::nullopt;
  // A large control, such as a card or a backdrop, may have others on its middle.
  for (const Vec2 share : {Vec2(0.5f, 0.5f), Vec2(0.5f, 0.92f), Vec2(0.5f, 0.08f), Vec2(0.08f, 0.5f)}) {
    const Vec2 point = VisiblePart(*item).At(share);
    if (engine::App::Current().Get<ui::Pointer>().PressTargetAt(point) == &control) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> PointOn(std::string_view label, std::string_view near) {
  const std::vector<const Node*> neighbours = near.empty() ? std::vector<const Node*>() : NodesLabelled(near);
  std::optional<Vec2> best;
  int bestDistance = std::numeric_limits<int>::max();
  for (const Node* node : NodesLabelled(label)) {
    const auto* control = node->GetInParent<ui::Control>();
    // A plain blocker or a list behind a text is not what a player means to press.
    if (!control || typeid(*control) == typeid(ui::Control) || control->TakesDrags() > (&control->GetNode() == node)) {
      continue;
    }
    if (near.empty()) {
      if ((best = PointOn(*control))) break;
    }
    for (const Node* neighbour : neighbours) {
      // Once the way leads through a list, the two lie in different rows.
      const int distance = StepsToCommonAncestor(*neighbour, *node);
      const Node* shared = neighbour;
      for (int i = 0; i < distance; ++i) shared = shared->Parent();
      const auto* around = shared->Parent() ? shared->Parent()->Get<ui::Control>() : nullptr;
      if (distance >= bestDistance || (around && around->TakesDrags())) continue;
      if (const auto point = PointOn(*control)) {
        best = point;
        bestDistance = distance;
      }
    }
  }
  return best;
}

std::vector<ui::Control*> ReachableControls() {
  std::vector<ui::Control*> controls;
  for (const Item& item : VisibleItems()) {
    if (item.control && typeid(*item.control) != typeid(ui::Control) && PointOn(*item.control)) {
      controls.push_back(item.control);
    }
  }
  return controls;
}

}  // namespace test::screen
