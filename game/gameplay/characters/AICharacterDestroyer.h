#pragma once
#include "game/gameplay/characters/CharacterDestroyerBase.h"

namespace Kvh::Entity::Destroyers {

// An AI runner left below a closed stage stops and leaves the race, unless it
// is a boss.
class AICharacterDestroyer : public CharacterDestroyerBase {
 public:
  bool boss = false;

  void Act() override;
};

}  // namespace Kvh::Entity::Destroyers
