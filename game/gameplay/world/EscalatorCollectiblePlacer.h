#pragma once
#include "game/gameplay/world/CollectiblePlacer.h"

// A step of a moving bridge: it takes a block whatever way the runner moves
// (the block glides onto it before going home), and blocks only a runner
// without blocks on a step of another colour.
class EscalatorCollectiblePlacer : public Kvh::Entity::Collectibles::Placers::CollectiblePlacer {
 public:
  // Never going back; every touch first opens the blocker.
  bool CheckDotProduct(engine::Collider* runnerCollider, glm::vec3 moveDirection) override;
};
