/*
 * Lists the enabled colliders and tests a line against the world bounds of each whose layer is in
 * the mask. The bounds are worked out anew in every cast, so a moved node needs no update here.
 */
#include "engine/scene/collider.h"

#include <vector>

namespace engine {
namespace {

AppLocal<std::vector<BoxCollider*>> enabledColliders;

// The share of the way at which the line enters the box.
std::optional<float> Entry(Vec2 from, Vec2 to, const Rect& box) {
  // Narrows the stretch of the line that lies inside the box, axis by axis. From (0, 0) to (10,
  // 0), a box with x from 4 to 6 around y = 0 leaves 0.4 to 0.6, so 0.4 is returned; a start
  // inside gives 0.
  float enter = 0;
  float leave = 1;
  for (const int axis : {0, 1}) {
    const float run = to[axis] - from[axis];
    // A line that doesn't move along this axis would divide by zero; it is either between the two
    // sides all the way or misses.
    if (run == 0) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float a = (box.min[axis] - from[axis]) / run;
    const float b = (box.max[axis] - from[axis]) / run;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

void BoxCollider::OnEnable() { enabledColliders->push_back(this); }

void BoxCollider::OnDisable() { std::erase(*enabledColliders, this); }

BoxCollider* BoxCollider::Linecast(Vec2 from, Vec2 to, int layerMask) {
  BoxCollider* nearest = nullptr;
  // Shares end at 1, so the first hit is always nearer than this. On a tie the collider enabled
  // earlier wins.
  float nearestEntry = 2;
  for (BoxCollider* collider : *enabledColliders) {
    if (!(collider->m_layer & layerMask)) continue;
    const Rect box = collider->GetNode().ToWorld().Bounds(Rect::Around(collider->m_offset, collider->m_size));
    if (const auto entry = Entry(from, to, box); entry && *entry < nearestEntry) {
      nearest = collider;
      nearestEntry = *entry;
    }
  }
  return nearest;
}

}  // namespace engine
