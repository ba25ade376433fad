#pragma once

#include "engine/scene/component.h"

namespace engine {

// Lets its node fall, and bounce off the floor and the side walls of its parent's rectangle. Bodies pass through one
// another. Lengths are the parent's units.
class RigidBody : public Component {
 public:
  Vec2 velocity{0, 0};
  float gravity = 0;
  // The share of its speed that it keeps in a bounce.
  float bounciness = 0.5f;

 protected:
  void Update() override;
};

}  // namespace engine
