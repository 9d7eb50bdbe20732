#pragma once
#include "engine/core/Behaviour.h"
#include "game/gameplay/characters/IAITarget.h"

namespace Kvh::Utility {

// The state-machine AI brain: collects blocks around the runner and chases
// the player when the player carries fewer blocks.
class AIBehaviourHandler : public engine::Behaviour {
 public:
  // The catch-up's imposed target, taken one frame later.
  void Hack(Entity::AITargets::IAITarget* target);
};

}  // namespace Kvh::Utility
