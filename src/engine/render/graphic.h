#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

// A component that draws. Graphics never take touches: that is what controls are for.
class Graphic : public Component {
 public:
  // Multiplies all that it draws.
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  // `rect` is the node's own, and the painter works in the node's space.
  virtual void Draw(Painter& painter, const Rect& rect) = 0;

 private:
  Graphic* AsGraphic() final { return this; }

  Color m_color = kWhite;
};

class SpriteGraphic : public Graphic {
 public:
  explicit SpriteGraphic(Sprite sprite = {}) : m_sprite(sprite) {}

  Sprite GetSprite() const { return m_sprite; }
  void SetSprite(Sprite sprite) { m_sprite = sprite; }
  // Adds light instead of covering what is behind.
  void SetAdditive(bool additive) { m_additive = additive; }
  bool IsAdditive() const { return m_additive; }

 private:
  Sprite m_sprite;
  bool m_additive = false;
};

}  // namespace engine
