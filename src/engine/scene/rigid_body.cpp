/*
 * Moves a body by its velocity, then holds it inside its parent's floor and side walls, reversing
 * the speed it hit them with.
 */
#include "engine/scene/rigid_body.h"

#include "engine/frame_time.h"

namespace engine {

void RigidBody::Update() {
  Node& node = GetNode();
  const float delta = Time::DeltaOf(node);
  velocity.y -= gravity * delta;
  const Vec2 free = node.LocalPosition() + velocity * delta;

  const Vec2 lowest = Parent().LocalRect().min - node.LocalRect().min;
  const float rightmost = Parent().LocalRect().max.x - node.LocalRect().max.x;
  const Vec2 held{std::max(lowest.x, std::min(free.x, rightmost)), std::max(lowest.y, free.y)};
  if (held.x != free.x) velocity.x *= -bounciness;
  // A floor hit slows the slide as well: at bounciness 0.5, a velocity of (4, -10) becomes (2, 5).
  if (held.y != free.y) velocity *= Vec2{bounciness, -bounciness};
  node.SetLocalPosition(held);
}

}  // namespace engine
