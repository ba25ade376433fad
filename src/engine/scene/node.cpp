/*
 * Holds the node tree, in which each parent owns its children, and works out where nodes lie from
 * anchors, pivot and offsets. Place walks up to the root on every call, so a moved parent needs no
 * notice to its children. Changes of parent, active flag or components end in Lifecycle::Refresh,
 * which may run component code before the call returns.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() { Expire(); }

// Depth first: a child's whole subtree comes before its next sibling. Inactive nodes are found
// too, doomed ones are skipped with all below them.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->m_doomed) continue;
    if (child->m_name == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name, bool active) {
  Node& child = *m_children.emplace_back(std::make_unique<Node>(std::move(name)));
  child.m_parent = this;
  child.m_system = m_system;
  child.m_activeSelf = active;
  // Set directly without a refresh, as a new node has no components to notify.
  child.m_active = active && m_active;
  return child;
}

// Takes the node out of its parent and gives the caller ownership; dropping the result deletes the
// node. It needs a parent.
std::unique_ptr<Node> Node::Release() {
  auto& siblings = m_parent->m_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  m_parent = nullptr;
  return self;
}

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == m_parent) return;
  // Checked before anything is moved, since a node inside its own subtree would form a ring of
  // owners cut off from the tree.
  if (parent.IsWithin(*this)) throw std::logic_error("Tried to put the node " + m_name + " inside itself");
  // Taken before Release, which clears the parent that the placement builds on.
  const Placement before = keep == Keep::World ? Place() : Placement{};
  parent.m_children.push_back(Release());
  m_parent = &parent;
  if (m_system != parent.m_system) MarkSystem(parent.m_system);
  if (keep == Keep::World) {
    // With the new parent at (10, 0) and the node at (12, 0), both unturned and unscaled, the
    // local origin is (2, 0). m_parent is already the new one, as SetLocalPosition measures from
    // its anchors.
    const Affine local = parent.ToWorld().Inverse() * before.toWorld;
    m_scale = local.Scale();
    m_rotation = std::atan2(local.x.y, local.x.x) * 180 / kPi;
    SetSize(before.rect.Size());
    SetLocalPosition(local.origin);
  }
  Lifecycle::Get().Refresh(*this);
}

void Node::MarkSystem(bool system) {
  m_system = system;
  for (const auto& child : m_children) child->MarkSystem(system);
}

void Node::Detach() { SetParent(Scenes::Root(), Keep::World); }

void Node::KeepAcrossScenes() { SetParent(Scenes::PersistentRoot(), Keep::World); }

int Node::SiblingIndex() const {
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node* parent = m_parent;
  std::unique_ptr<Node> self = Release();
  // The index counts without the node itself: among three children, 5 is clamped to 2, which is
  // the end.
  parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  m_parent = parent;
}

Node& Node::Copy() const { return m_source.Instantiate(*m_parent); }

void Node::Destroy() {
  if (!m_doomed) Lifecycle::Get().Doom(*this);
}

void Node::DestroyChildren() {
  // Destroy only dooms a child, which stays in the list until FreeDoomed, so the index doesn't
  // skip any.
  for (int i = 0; i < ChildCount(); ++i) Child(i).Destroy();
}

void Node::SetActive(bool active) {
  m_activeSelf = active;
  Lifecycle::Get().Refresh(*this);
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Must come before the refresh, which on an active node calls Awake and OnEnable right away.
  component->m_node = this;
  Lifecycle::Get().Refresh(*m_components.emplace_back(std::move(component)));
}

Vec2 Node::LocalPosition() const { return m_parent ? AnchorPoint(m_parent->LocalRect()) + m_position : m_position; }

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(m_parent ? m_parent->ToWorld().Inverse().Point(position) : position);
}

void Node::SetLocalPosition(Vec2 position) {
  m_position = m_parent ? position - AnchorPoint(m_parent->LocalRect()) : position;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
}

// With both anchors stretched over the parent, min (10, 10) and max (-10, -10) leave a margin of
// 10: the size delta is -20 and, for a centred pivot, the position 0.
void Node::SetOffsets(Vec2 min, Vec2 max) {
  m_sizeDelta = max - min;
  m_position = min + m_sizeDelta * m_pivot;
}

Vec2 Node::AnchorSpan() const {
  return m_parent && m_anchorMin != m_anchorMax ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2{0, 0};
}

void Node::Resize(int axis, float length) {
  const float delta = length - AnchorSpan()[axis];
  const float anchor = (m_anchorMin[axis] + m_anchorMax[axis]) / 2;
  // Keeps the point of the node at the anchors' middle share in place. With anchors at 0 and the
  // pivot at 0.5, growing from 100 to 140 moves the position by 20, so the lower edge stays.
  m_position[axis] += (delta - m_sizeDelta[axis]) * (m_pivot[axis] - anchor);
  m_sizeDelta[axis] = delta;
}

Node::Placement Node::Place() const { return PlaceIn(m_parent ? m_parent->Place() : Placement{}); }

// The size is the anchors' share of the parent plus the delta: a parent 200 wide, anchors from
// 0.25 to 0.75 and a delta of 10 give 110.
Node::Placement Node::PlaceIn(const Placement& parent) const {
  return {parent.toWorld * Affine::Of(AnchorPoint(parent.rect) + m_position, m_rotation, m_scale),
          RectOf(parent.rect.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta)};
}

void Node::Layout() {
  if (!m_active) return;
  // Both loops go by index and read the size anew, as an OnLayout may add children or components.
  for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->Layout();
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (m_components[i]->m_live) m_components[i]->OnLayout();
  }
}

}  // namespace engine
