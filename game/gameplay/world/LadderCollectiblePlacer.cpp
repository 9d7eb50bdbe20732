/*
 * Tells climbing from sliding back by comparing the move direction with the reference's forward.
 */
#include "game/gameplay/world/LadderCollectiblePlacer.h"

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

bool LadderCollectiblePlacer::CheckDotProduct(engine::Collider* runnerCollider, glm::vec3 moveDirection) {
  auto* ref = collisionIgnoreRef.get();
  // A missing reference counts as going back; a dot of exactly 0 does not.
  const bool goingBack = !ref || engine::Dot(moveDirection, ref->forward()) < 0.f;
  if (goingBack) SetCollisionWhileGoingBack(runnerCollider);
  return goingBack;
}
