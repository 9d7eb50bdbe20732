#pragma once
#include "game/gameplay/characters/AITarget.h"

namespace Kvh::Entity::AITargets {

// On passables. The template gives three waypoints; when created the target
// keeps the third and then the second, and the third becomes its root.
class PassableAITarget : public AITarget {
 public:
  PassableAITarget() : AITarget(Type::Passable) {}

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::AITargets
