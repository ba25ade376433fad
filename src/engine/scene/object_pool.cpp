/*
 * Lends out nodes built from registered templates and takes them back for reuse. Spawn takes an
 * idle node or builds one, and Despawn hides it and lists it as idle again. A Pooled component on
 * each node remembers its home pool and whether the node is out.
 */
#include "engine/scene/object_pool.h"

namespace engine {
namespace {

struct Pooled : Component {
  explicit Pooled(ObjectPool& home) : home(home) {}

  Ref<ObjectPool> home;
  bool isOut = false;
};

}  // namespace

Node& ObjectPool::Create(const Pool& pool) {
  Node& node = pool.source.InstantiateInactive(GetNode());
  node.Add<Pooled>(*this);
  return node;
}

void ObjectPool::Register(const Template& source, int warm) {
  Pool& pool = m_pools.try_emplace(source.Name(), Pool{source, {}}).first->second;
  while (std::ssize(pool.idle) < warm) pool.idle.emplace_back(Create(pool));
}

Node& ObjectPool::Spawn(std::string_view name, Vec2 position, Node* parent) {
  const auto entry = m_pools.find(name);
  if (entry == m_pools.end()) throw std::logic_error("There is no pool named " + std::string(name));
  Pool& pool = entry->second;
  Node* node = nullptr;
  // Idle nodes that have since been destroyed read as null and are dropped on the way to a live
  // one.
  for (; !node && !pool.idle.empty(); pool.idle.pop_back()) node = pool.idle.back();
  if (!node) node = &Create(pool);

  node->Get<Pooled>()->isOut = true;
  node->SetParent(parent ? *parent : GetNode());
  node->SetScale(1);
  node->SetRotation(0);
  node->SetWorldPosition(position);
  node->SetActive(true);
  return *node;
}

void ObjectPool::Despawn(Node& node) {
  Pooled* pooled = node.Get<Pooled>();
  if (!pooled || !pooled->home) return node.Destroy();
  // A second Despawn stops here; listing the node twice would let two Spawns share it.
  if (!std::exchange(pooled->isOut, false)) return;
  node.SetActive(false);
  node.SetParent(pooled->home->GetNode());
  pooled->home->m_pools.at(node.Source().Name()).idle.emplace_back(node);
}

}  // namespace engine
