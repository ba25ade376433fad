#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {

// A place in a scene's tree, with the components that give it a look and behaviour.
//
// Every node is an anchored rectangle, y up. Outside the UI its size is simply zero, so its position is measured from
// its parent's origin. A canvas is a scaled-down node, so world positions mean the same for tiles and for widgets.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  Node* Parent() const { return m_parent; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Node& Child(int index) const { return *m_children.at(index); }
  // The first descendant of that name, depth first.
  Node* Find(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;

  Node& AddChild(std::string name, bool active = true);
  enum class Keep { Local, World };
  void SetParent(Node& parent, Keep keep = Keep::Local);
  // Moves it to the top of the scene, staying where it is on screen.
  void Detach();
  void KeepAcrossScenes();

  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }

  // A fresh sibling from the template that this node was made from.
  Node& Copy() const;
  const Template& Source() const { return m_source; }

  // Hides it at once; it is freed, and Refs to it turn null, at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return m_doomed; }

  void SetActive(bool active);
  bool IsActiveSelf() const { return m_activeSelf; }
  // Active, and so is every ancestor.
  bool IsActive() const { return m_active; }
  bool IsSystem() const { return m_system; }

  // On an active node the component wakes before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *made;
    Attach(std::move(made));
    return component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : m_components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // These three look at this node too.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParent<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->GetInChildren<T>();
    return found;
  }

  template <class T>
  void CollectActive(std::vector<T*>& found) const {
    if (!m_active) return;
    if (T* component = Get<T>()) found.push_back(component);
    for (const auto& child : m_children) child->CollectActive(found);
  }

  // From the anchors to the pivot.
  Vec2 Position() const { return m_position; }
  void SetPosition(Vec2 position) { m_position = position; }
  void SetX(float x) { m_position.x = x; }
  void SetY(float y) { m_position.y = y; }
  // From the parent's pivot to the pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);

  Vec2 Scale() const { return m_scale; }
  void SetScale(Vec2 scale) { m_scale = scale; }
  void SetScale(float scale) { m_scale = {scale, scale}; }
  Vec2 WorldScale() const { return ToWorld().Scale(); }
  // Degrees, anticlockwise.
  float Rotation() const { return m_rotation; }
  void SetRotation(float degrees) { m_rotation = degrees; }

  // Anchors are shares of the parent's rectangle, the pivot a share of this one. All start at the centre.
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot) { m_pivot = pivot; }
  // How much larger it is than the span of its anchors.
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 delta) { m_sizeDelta = delta; }
  // From the lower-left anchor to the lower-left corner, and likewise at the upper right.
  Vec2 OffsetMin() const { return m_position - m_sizeDelta * m_pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  Vec2 Size() const { return AnchorSpan() + m_sizeDelta; }
  // Grows around the pivot.
  void SetSize(Vec2 size) { m_sizeDelta = size - AnchorSpan(); }
  // Grows away from the edge that it is anchored to; `axis` is 0 for the width and 1 for the height.
  void Resize(int axis, float length);
  Rect LocalRect() const { return RectOf(Size()); }
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  Affine ToWorld() const { return Place().toWorld; }

  // These five act on the node and all below it.
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = alpha; }
  // Scales only the picture, about its centre, so that press feedback never fights with layout or other motion.
  void SetDrawScale(float scale) { m_drawScale = scale; }
  void SetClips(bool clips) { m_clips = clips; }
  void SetTakesTouches(bool takes) { m_takesTouches = takes; }
  // Higher orders are drawn later, whatever their place in the tree. Without one, a node has its parent's.
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  // Lays out this subtree now, for code that must measure it before the frame is drawn.
  void Layout();

 private:
  friend class Lifecycle;
  friend class Outline;
  friend class Scenes;
  friend class Template;

  struct Placement {
    Affine toWorld;
    Rect rect;
  };

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Release();
  void MarkSystem(bool system);
  Vec2 AnchorSpan() const;
  Rect RectOf(Vec2 size) const { return {-size * m_pivot, size * (1.0f - m_pivot)}; }
  Vec2 AnchorPoint(const Rect& parent) const { return parent.At(m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot); }
  Placement Place() const;
  Placement PlaceIn(const Placement& parent) const;

  std::string m_name;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Template m_source;

  Vec2 m_position{0, 0};
  Vec2 m_scale{1, 1};
  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_sizeDelta{0, 0};
  float m_rotation = 0;
  float m_alpha = 1;
  float m_drawScale = 1;
  std::optional<int> m_sortingOrder;
  bool m_clips = false;
  bool m_takesTouches = true;

  bool m_activeSelf = true;
  bool m_active = false;
  bool m_system = false;
  bool m_doomed = false;
};

}  // namespace engine
