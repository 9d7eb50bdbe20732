#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace Kvh::Entity::Environment::LevelEnd {

// The podium. So far only its first-arrival event: whether the runner that
// got there first is the player, and that runner's transform.
class StandingHolder : public engine::Behaviour {
 public:
  static inline engine::Event<bool, engine::Transform*> OnStandigeActivated;
  // A runner has reached the podium (read by the block physics).
  static inline bool worked = false;
  // Nothing sets it; read by the block physics.
  static inline bool levelFinish = false;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
