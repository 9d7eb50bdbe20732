#pragma once
#include "game/gameplay/world/CollectiblePlacer.h"

namespace Kvh::Entity::Collectibles::Placers {

// A step of the end stairs: it blocks a runner coming at it from the wrong
// angle and lets a runner without blocks drop through the stair.
class EndStairPlacer : public CollectiblePlacer {
 public:
  // What the runner stands on at this stair step.
  engine::Ref<engine::Collider> ground;

  bool CheckPlayerCanAttract(engine::Color runnerColor, engine::Collider* runnerCollider, glm::vec3 moveDirection,
                             int carriedCount) override;
  bool CheckDotProduct(engine::Collider* runnerCollider, glm::vec3 moveDirection) override;
  bool OnCollectibleEnd(engine::Collider* runnerCollider) override;
  bool OnSameColor(engine::Collider* runnerCollider) override;
  void SetCollisionWhileGoingBack(engine::Collider* runnerCollider) override;
};

}  // namespace Kvh::Entity::Collectibles::Placers
