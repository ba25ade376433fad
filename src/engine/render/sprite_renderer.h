#pragma once

#include <optional>

#include "engine/render/graphic.h"

namespace engine {

// A sprite in the world. One with a border is sliced.
class SpriteRenderer : public SpriteGraphic {
 public:
  // The pivot is the share of the picture that lies at the node's position.
  explicit SpriteRenderer(Sprite sprite = {}, Vec2 pivot = {0.5f, 0.5f}) : SpriteGraphic(sprite), m_pivot(pivot) {}

  // In world units; the sprite's own until one is set.
  Vec2 Size() const;
  void SetSize(Vec2 size) { m_size = size; }

  void Draw(Painter& painter, const Rect& rect) override;

 private:
  Vec2 m_pivot;
  std::optional<Vec2> m_size;
};

}  // namespace engine
