#pragma once
#include "engine/core/Routine.h"
#include "game/gameplay/world/CollectibleForceHandlerBase.h"

namespace Kvh::Entity::Collectibles {

// The race block's physics: coming to rest also resets its colliders, so a
// runner already standing on the block touches it afresh.
class MainCollectibleForceHandler : public CollectibleForceHandlerBase {
 public:
  // The block's pick-up trigger; optional.
  engine::Collider* triggerCollider = nullptr;

  bool ToggleExplotionCollider() override;
  // Off for one frame, then on again.
  engine::Routine RefreshTriggerCollider();
};

}  // namespace Kvh::Entity::Collectibles
