#pragma once
#include "game/gameplay/characters/PassableAITarget.h"

// On ladders: keeps the template's waypoints as they are.
class PassableLadderAITarget : public Kvh::Entity::AITargets::PassableAITarget {
 protected:
  void Awake() override {}
};
