#include "game/gameplay/characters/PassableAITarget.h"

#include <string>

#include "engine/core/Log.h"

namespace Kvh::Entity::AITargets {

void PassableAITarget::Awake() {
  if (targets.size() < 3) {
    // An authoring fault: keep what the template gave rather than read past it.
    engine::Log::Error(gameObject()->name() + ": a passable target needs three waypoints, has " +
                       std::to_string(targets.size()));
    return;
  }
  targets = {targets[2], targets[1]};
}

}  // namespace Kvh::Entity::AITargets
