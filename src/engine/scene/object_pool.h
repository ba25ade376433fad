#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Reuses the nodes of named templates. Idle ones wait hidden under the pool's own node.
class ObjectPool : public Component {
 public:
  // The pool takes the template's name. Registering a name again only tops up its idle nodes.
  void Register(const Template& source, int warm = 0);
  bool Has(std::string_view name) const { return m_pools.contains(name); }

  // Active, unrotated and at scale 1, at that world position. Without a parent it lies under the pool.
  Node& Spawn(std::string_view name, Vec2 position, Node* parent = nullptr);

  // Gives a spawned node back to its pool, and destroys any other.
  static void Despawn(Node& node);

 private:
  struct Pool {
    Template source;
    std::vector<Ref<Node>> idle;
  };

  Node& Create(const Pool& pool);

  std::map<std::string, Pool, std::less<>> m_pools;
};

}  // namespace engine
