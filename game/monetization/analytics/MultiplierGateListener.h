#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace Kvh::Entity::Passables {
class IPassable;
}

// Reports the level's multiplier gates on a won level: one stage event per
// gate (its stage, whether it hurt, whether the player took it), then the
// level's totals. Kept across scene loads; a lost level keeps the list
// until the next arena's gates replace it.
class MultiplierGateListener : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> gates;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGateSpawned(const std::vector<engine::Ref<engine::GameObject>>& spawned);
  void OnPlayerStageChange(int, Kvh::Entity::Passables::IPassable*, int) {}
  void OnLevelFinish(bool won);
  bool started_ = false;
};
