/*
 * Fills one queue of inactive copies per pool type in Start, then passes the objects round:
 * SpawnFromPool takes from the front and AddToPool puts back at the end. A handed-out object is no
 * longer held in a queue, so it can be spawned again only after someone returns it. Start clears
 * the queues first, so an object returned before it runs loses its place.
 */
#include "game/core/ObjectPooler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/IReusable.h"

namespace Kvh::Core {

void ObjectPooler::Awake() {
  if (Instance && Instance.get() != this) {
    // Removes the whole object, with its other components, not just this one.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void ObjectPooler::Start() {
  poolHolder.clear();
  for (const Pool& pool : pools) {
    std::deque<engine::Ref<engine::GameObject>> queue;
    if (pool.prefabs.empty()) {
      if (pool.size > 0) engine::Log::Error("ObjectPooler: a pool of size " + std::to_string(pool.size) +
                                            " has no templates");
    } else {
      for (int i = 0; i < pool.size; ++i) {
        const auto& prefab = pool.prefabs[engine::Random::Range(0, static_cast<int>(pool.prefabs.size()))];
        engine::GameObject* obj = engine::Instantiate(prefab, pool.parent.get());
        if (!obj) {
          engine::Log::Error("ObjectPooler: no template registered under " + prefab.path());
          // A failed copy is skipped, so the queue can end up shorter than pool.size.
          continue;
        }
        obj->SetActive(false);
        queue.emplace_back(obj);
      }
    }
    // Stored even when the queue is empty, so a later spawn reports an empty pool and not a
    // missing one.
    poolHolder[pool.type] = std::move(queue);
  }
}

engine::GameObject* ObjectPooler::SpawnFromPool(ReusableType type) {
  auto it = poolHolder.find(type);
  if (it == poolHolder.end()) {
    engine::Log::Error("ObjectPooler: no pool of type " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  auto& queue = it->second;
  // Objects destroyed while queued are dropped on the way.
  while (!queue.empty() && !queue.front()) queue.pop_front();
  if (queue.empty()) {
    engine::Log::Error("ObjectPooler: the pool of type " + std::to_string(static_cast<int>(type)) + " is empty");
    return nullptr;
  }
  engine::GameObject* obj = queue.front().get();
  queue.pop_front();
  // Reuse runs last, on an active object with its pose already reset, so what it sets is not
  // overwritten. The object keeps its pool parent.
  obj->SetActive(true);
  obj->transform()->SetPosition(glm::vec3(0.f));
  obj->transform()->SetEulerAngles(glm::vec3(0.f));
  obj->transform()->SetLocalScale(glm::vec3(1.f));
  if (auto* reusable = obj->GetComponent<IReusable>())
    reusable->Reuse();
  else
    engine::Log::Error(obj->name() + " Doesnt have IReusable interface you must inherit a component from it");
  return obj;
}

void ObjectPooler::AddToPool(ReusableType type, engine::GameObject* obj) {
  if (!obj) return;
  obj->transform()->SetParent(PoolParent(type));
  // Must follow SetParent, as the local position is relative to the new parent.
  obj->transform()->SetLocalPosition(glm::vec3(0.f));
  obj->SetActive(false);
  // Creates the queue if the type has none, so a returned object can be spawned even without a
  // configured pool.
  auto& queue = poolHolder[type];
  // A second entry for the same object would hand it to two callers at once.
  bool queued = std::any_of(queue.begin(), queue.end(), [obj](const auto& r) { return r.get() == obj; });
  if (!queued) queue.emplace_back(obj);
}

// The first pool of the type decides; without a parent of its own it falls back to this object's
// transform.
engine::Transform* ObjectPooler::PoolParent(ReusableType type) const {
  for (const Pool& pool : pools)
    if (pool.type == type) return pool.parent ? pool.parent.get() : transform();
  return transform();
}

}  // namespace Kvh::Core
