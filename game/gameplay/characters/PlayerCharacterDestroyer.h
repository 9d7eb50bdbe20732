#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Kvh::Entity::Destroyers {

// Removes the player when a stage closes below it. So far only the
// elimination event the screen switcher listens to; the elimination itself
// comes with the runner work.
class PlayerCharacterDestroyer : public engine::Behaviour {
 public:
  static inline engine::Event<> OnPlayerEliminated;
};

}  // namespace Kvh::Entity::Destroyers
