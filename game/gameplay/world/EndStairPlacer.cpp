/*
 * Decides whether a runner may place a block on this step and switches that runner's collision
 * with the blocker to match. Going back turns the blocker on, while the other outcomes turn it
 * off, so a runner without blocks is not held by it here.
 */
#include "game/gameplay/world/EndStairPlacer.h"

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "game/core/CollisionIgnoreSetter.h"
#include "game/gameplay/world/CollectibleBase.h"

namespace Kvh::Entity::Collectibles::Placers {

namespace {
// A runner must come at the stair this squarely to climb it.
constexpr float kClimbCosine = 0.25f;
}  // namespace

bool EndStairPlacer::CheckPlayerCanAttract(engine::Color runnerColor, engine::Collider* runnerCollider,
                                           glm::vec3 moveDirection, int carriedCount) {
  // Direction is tested first: a runner going back is blocked whatever blocks or colour it has.
  if (CheckDotProduct(runnerCollider, moveDirection)) return false;
  if (carriedCount < 1) return OnCollectibleEnd(runnerCollider);
  if (ColorsEqual(color_, runnerColor)) return OnSameColor(runnerCollider);
  SetBlockerCollision(runnerCollider, false);
  return true;
}

bool EndStairPlacer::CheckDotProduct(engine::Collider* runnerCollider, glm::vec3 moveDirection) {
  auto* ref = collisionIgnoreRef.get();
  // For unit vectors 0.25 is an angle of about 75.5 degrees; a missing reference counts as going
  // back.
  const bool goingBack = !ref || engine::Dot(moveDirection, ref->forward()) < kClimbCosine;
  if (goingBack) SetCollisionWhileGoingBack(runnerCollider);
  return goingBack;
}

bool EndStairPlacer::OnCollectibleEnd(engine::Collider* runnerCollider) {
  SetBlockerCollision(runnerCollider, false);
  // Collision with the ground is switched off for this runner too, not just with the blocker.
  Utility::CollisionIgnoreSetter::SetCollisionIgnore(runnerCollider, ground.get(), true);
  return false;
}

bool EndStairPlacer::OnSameColor(engine::Collider* runnerCollider) {
  SetBlockerCollision(runnerCollider, false);
  return false;
}

void EndStairPlacer::SetCollisionWhileGoingBack(engine::Collider* runnerCollider) {
  SetBlockerCollision(runnerCollider, true);
}

}  // namespace Kvh::Entity::Collectibles::Placers
