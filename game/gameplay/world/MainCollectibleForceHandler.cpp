#include "game/gameplay/world/MainCollectibleForceHandler.h"

#include "engine/physics/Collider.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/BlockVisual.h"
#include "game/results/StandingHolder.h"

namespace Kvh::Entity::Collectibles {

bool MainCollectibleForceHandler::ToggleExplotionCollider() {
  const bool worked = Environment::LevelEnd::StandingHolder::worked;
  const bool kinematic = CollectibleForceHandlerBase::ToggleExplotionCollider();
  if (!worked && kinematic) {
    if (explosioncollider) explosioncollider->SetEnabled(false);
    StartRoutine(RefreshTriggerCollider());
    return true;
  }
  return kinematic;
}

engine::Routine MainCollectibleForceHandler::RefreshTriggerCollider() {
  if (!triggerCollider) co_return;
  // Re-enabling while overlapping gives the runner standing on it a fresh enter.
  triggerCollider->SetEnabled(false);
  co_await engine::NextFrame();
  // In the cannon variants the end of the block's jump turns its colliders on.
  const int pattern = BlockVisual::Value();
  if (pattern >= 1 && pattern <= 3) co_return;
  triggerCollider->SetEnabled(true);
}

}  // namespace Kvh::Entity::Collectibles
