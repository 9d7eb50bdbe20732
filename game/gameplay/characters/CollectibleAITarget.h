#pragma once
#include "game/gameplay/characters/AITarget.h"

namespace Kvh::Entity::AITargets {

// On blocks: the target finder walks to a block through it.
class CollectibleAITarget : public AITarget {
 public:
  CollectibleAITarget() : AITarget(Type::Collectible) {}
};

}  // namespace Kvh::Entity::AITargets
