#pragma once
#include "game/gameplay/characters/AITarget.h"

namespace Kvh::Entity::AITargets {

// On runners: a chasing AI follows the player's.
class CharacterAITarget : public AITarget {
 public:
  CharacterAITarget() : AITarget(Type::Character) {}
};

}  // namespace Kvh::Entity::AITargets
