#pragma once
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/ReusableType.h"

namespace Kvh::Core {

// A per-scene pool of pre-made, inactive copies of object templates, handed
// out by type. The pool never grows.
class ObjectPooler : public engine::Behaviour {
 public:
  struct Pool {
    ReusableType type = ReusableType::MainCollectible;
    int size = 0;  // objects made up front
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Template> prefabs;
  };

  static inline engine::Ref<ObjectPooler> Instance;

  std::vector<Pool> pools;
  std::map<ReusableType, std::deque<engine::Ref<engine::GameObject>>> poolHolder;

  // The next queued object of the type, active, at the world origin with no
  // rotation and unit scale, after its IReusable::Reuse. An object without
  // IReusable is still handed out (and logged). A type without a pool, or an
  // empty queue, is logged and gives null.
  engine::GameObject* SpawnFromPool(ReusableType type);
  // Parents the object to the type's pool (this object when there is none),
  // at local position zero, inactive, and queues it unless already queued.
  void AddToPool(ReusableType type, engine::GameObject* obj);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Transform* PoolParent(ReusableType type) const;
};

}  // namespace Kvh::Core
