/*
 * Opens the blocker on each touch and never reports going back.
 */
#include "game/gameplay/world/EscalatorCollectiblePlacer.h"

bool EscalatorCollectiblePlacer::CheckDotProduct(engine::Collider* runnerCollider, glm::vec3) {
  SetBlockerCollision(runnerCollider, false);
  return false;
}
