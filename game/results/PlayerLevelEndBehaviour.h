#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Kvh::Entity::Environment::LevelEnd {

// The player's level-end behaviour: falls, revive, the end stairs and the
// winning cube touch. So far only what the runners' movement reads: the fall
// flag and the revive-screen events the AI waits on.
class PlayerLevelEndBehaviour : public engine::Behaviour {
 public:
  // The player's revive screen opened (always true).
  static inline engine::Event<bool> OnReviveScreen;
  // Revive was accepted and the player is back on the track.
  static inline engine::Event<> OnReturnFromRevive;

  // True from a fall until revive is accepted.
  bool worked = false;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
