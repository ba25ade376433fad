#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/events/singleton_mono.h"
#include "engine/data/log.h"

namespace sonarra {

// Reusable components, kept by the template they were made from. The template's root carries a T.
template <class T>
class SimplePool : public engine::Object {
 public:
  std::string poolType() const { return BareTypeName(typeid(T)); }
  void SetTransform(engine::Node& transform) { _transform = transform; }

  void PrepparePool(const engine::Template& source, int size) {
    std::vector<T*> items;
    for (int i = 0; i < size; ++i) items.push_back(&Get(source));
    for (T* item : items) ReturnToPool(*item);
  }

  T& Get(const engine::Template& source) {
    std::vector<engine::Ref<T>>& idle = _pools[source.Id()];
    T* item = nullptr;
    for (; !item && !idle.empty(); idle.pop_back()) item = idle.back();
    if (!item) {
      item = source.InstantiateInactive(*_transform).template Get<T>();
      _idMapping[item] = {source.Id(), item};
    }
    item->SetActive(true);
    return *item;
  }

  void ReturnToPool(T& item) {
    item.SetActive(false);
    item.GetNode().SetParent(*_transform);
    const auto origin = _idMapping.find(&item);
    if (origin == _idMapping.end() || !origin->second.item) return engine::Log::Warning("Item is not from this pool.");
    std::vector<engine::Ref<T>>& idle = _pools[origin->second.templateKey];
    if (std::ranges::find(idle, &item, &engine::Ref<T>::Get) != idle.end()) {
      return engine::Log::Warning("Item is already in the pool.");
    }
    idle.emplace_back(item);
  }

  // The wait belongs to the item, so one that is destroyed meanwhile is simply not returned.
  engine::RoutineHandle ReturnToPoolWithDelayAsync(T& item, float delay) {
    return item.StartTask(ReturnAfter(this, &item, engine::Seconds(std::trunc(delay * 1000) / 1000.0)));
  }
  engine::RoutineHandle ReturnToPoolWithDelayAsync(T& item, int delayFrames) {
    return item.StartTask(ReturnAfter(this, &item, engine::Frames(delayFrames)));
  }

  // Leaves alone the items that are out.
  void DestroyAll() {
    for (const auto& [key, idle] : _pools) {
      for (T* item : idle) {
        if (item) item->GetNode().Destroy();
      }
    }
    _pools.clear();
    _idMapping.clear();
  }

 private:
  struct Origin {
    const void* templateKey;
    engine::Ref<T> item;  // tells the item from a later one at the same address
  };

  template <class Wait>
  static engine::Task<> ReturnAfter(engine::Ref<SimplePool> pool, T* item, Wait wait) {
    co_await wait;
    if (pool && pool->_transform) pool->ReturnToPool(*item);
  }

  engine::Ref<engine::Node> _transform;
  std::map<const void*, std::vector<engine::Ref<T>>> _pools;
  std::map<const T*, Origin> _idMapping;
};

}  // namespace sonarra
