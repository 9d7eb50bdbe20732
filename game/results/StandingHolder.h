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
};

}  // namespace Kvh::Entity::Environment::LevelEnd
