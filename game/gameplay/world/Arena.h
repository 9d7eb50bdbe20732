#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"

namespace Kvh::Entity::Passables {
class PassableHolder;
}

// The root of every arena template. Other parts find the stage areas in
// order through it.
class Arena : public engine::Behaviour {
 public:
  // Where the arena is placed.
  glm::vec3 spawnPosition{0.f};

  // The stage areas below the arena created last, in hierarchy order (index =
  // stage order). References: they read empty once the arena is gone, and the
  // list is emptied when that arena is destroyed.
  static inline std::vector<engine::Ref<Kvh::Entity::Environment::ICollectiblePositionHolder>> _holders;

  // The area `amount` places after `area`, or null: with fewer than two areas,
  // when `area` is not one of them or is the last, or when the target would
  // lie beyond the last area (logged: a content error).
  static Kvh::Entity::Environment::ICollectiblePositionHolder* GetNext(
      const Kvh::Entity::Environment::ICollectiblePositionHolder* area, int amount);

  // The passable holder on the area of stage i; null when there is no such
  // stage or its area has none.
  static Kvh::Entity::Passables::PassableHolder* GetPassableHolderFromIndex(int i);

  glm::vec3 SpawnPos() const { return spawnPosition; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<Arena> owner_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.Arena", [] {
    _holders.clear();
    owner_ = nullptr;
  }};
};
