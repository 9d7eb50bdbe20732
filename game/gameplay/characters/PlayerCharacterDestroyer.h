#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/characters/CharacterDestroyerBase.h"

namespace Kvh::Entity::Destroyers {

// The player left below a closed stage: every runner stops and the level
// ends as lost.
class PlayerCharacterDestroyer : public CharacterDestroyerBase {
 public:
  // The player has been eliminated (the screen switcher listens).
  static inline engine::Event<> OnPlayerEliminated;

  void Act() override;

 protected:
  void Awake() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PlayerCharacterDestroyer", [] { OnPlayerEliminated.Clear(); }};
};

}  // namespace Kvh::Entity::Destroyers
