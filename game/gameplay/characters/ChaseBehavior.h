#pragma once
#include <limits>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/core/StateBase.h"
#include "game/gameplay/characters/IAITarget.h"

namespace Kvh::Actions::Movement {
class IAStarPathRequester;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}
namespace Kvh::Interactions {
class IInteractable;
}

namespace Kvh::States::AIBehaviourStates {

// Runs at the chased runner (the holder's one target) to knock it over. It
// ends with success when the chased runner falls, and without when it gets
// onto a bridge or carries more blocks than the chaser.
class ChaseBehavior : public StateBase {
 public:
  static constexpr float TimeBetweenPathUpdate = 0.35f;
  // A chase has no time limit: its age is counted, never compared.
  static constexpr float MAXChaseTime = std::numeric_limits<float>::infinity();

  ChaseBehavior(engine::Transform* transform, Utility::ITargetHolder* targetHolder,
                Actions::Movement::IAStarPathRequester* pathRequester,
                Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler);

  bool canTransitionItSelf() const override { return canTransitionItSelf_; }
  void SetCanTransitionItSelf(bool v) override { canTransitionItSelf_ = v; }
  void Tick() override;
  void OnEnter() override;

  // Where the chaser heads: the target's position mirrored away from it.
  static glm::vec3 ChasePoint(glm::vec3 own, glm::vec3 target) { return target + (target - own); }

  engine::Ref<Actions::Movement::IAStarPathRequester> _pathRequester;
  engine::Ref<Interactions::IInteractable> _otherInteractable;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> _otherCharacterCollectibleHandler;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> _myCharacterCollectibleHandler;
  float deltaTimeForChase = 0.f;
  float _deltaTimeForPathUpdate = 0.f;

 private:
  void EndChase(bool success);

  bool canTransitionItSelf_ = false;
  // The chased runner's root, taken when entering.
  engine::Ref<engine::Transform> target_;
  bool chasing_ = false;
};

}  // namespace Kvh::States::AIBehaviourStates
