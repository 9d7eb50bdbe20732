/*
 * Turns an AI's path speed into a climb or a descent, and has its target finder reset once the
 * action is cancelled.
 */
#include "game/gameplay/characters/AIPathMovement.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/characters/TargetFinder.h"

namespace Kvh::Actions::Movement {

void AIPathMovement::ProcessInput() {
  if (CanMoveForward() && goUp) {
    finalSpeed *= AILadderSpeedMultiplier;
  } else {
    // Latched: the runner keeps descending even if the way ahead clears, until CancelAction sets
    // goUp again. A finalSpeed of 0.2 becomes -0.15.
    goUp = false;
    finalSpeed = -(finalSpeed * AILadderSpeedMultiplier);
  }
}

void AIPathMovement::CancelAction() {
  PathMovementBase::CancelAction();
  goUp = true;
  if (gameObject()->activeInHierarchy() && GetComponent<Utility::TargetFinder>()) StartRoutine(ResetFinderLater());
}

engine::Routine AIPathMovement::ResetFinderLater() {
  for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
  if (auto* finder = GetComponent<Utility::TargetFinder>()) finder->ResetProps();
}

}  // namespace Kvh::Actions::Movement
