#pragma once

#include "engine/scene/component.h"

namespace engine {

// A box that line casts can hit while it is enabled.
class BoxCollider : public Component {
 public:
  // `layer` is one bit, as in a cast's mask.
  explicit BoxCollider(int layer, Vec2 size = {1, 1}, Vec2 offset = {0, 0})
      : m_layer(layer), m_size(size), m_offset(offset) {}

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { m_size = size; }
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) { m_offset = offset; }

  // The first collider on the way, one that holds `from` included; null when there is none.
  static BoxCollider* Linecast(Vec2 from, Vec2 to, int layerMask);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_layer;
  Vec2 m_size;
  Vec2 m_offset;
};

}  // namespace engine
