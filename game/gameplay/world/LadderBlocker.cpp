/*
 * Passes a rung blocker's position to the path movement of the runner it stops; colliders without
 * one are ignored.
 */
#include "game/gameplay/world/LadderBlocker.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/PathMovementBase.h"
#include "game/gameplay/world/LadderCollectiblePlacer.h"

void LadderBlocker::Start() { ladderCollectiblePlacer = GetComponentInParent<LadderCollectiblePlacer>(); }

void LadderBlocker::SetStopPoint(engine::Collider* runnerCollider, bool blocking) {
  if (!runnerCollider) return;
  auto* path = runnerCollider->GetComponent<Kvh::Actions::Movement::PathMovementBase>();
  if (!path) return;
  // The zero vector stands for no stop point.
  path->SetMarkedStopPoint(blocking ? transform()->position() : glm::vec3(0.f));
}
