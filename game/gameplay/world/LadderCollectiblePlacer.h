#pragma once
#include "game/gameplay/world/CollectiblePlacer.h"

// A rung of a ladder: the climber's direction is its up vector, turned down
// while it slides back.
class LadderCollectiblePlacer : public Kvh::Entity::Collectibles::Placers::CollectiblePlacer {
 public:
  bool CheckDotProduct(engine::Collider* runnerCollider, glm::vec3 moveDirection) override;
  bool IsLadder() const override { return true; }
};
