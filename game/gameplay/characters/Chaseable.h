#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IAITarget.h"

namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}

namespace Kvh::Interactions {

// On an AI runner's chase trigger: notices the player and, every 3 s, reports
// the player as worth chasing when the player carries fewer blocks.
class Chaseable : public engine::Behaviour {
 public:
  static constexpr float TimeForCheck = 3.f;

  // The player's target and the player's block count.
  engine::Event<Entity::AITargets::IAITarget*, int> OnChaseableFound;
};

}  // namespace Kvh::Interactions
