#pragma once
#include "engine/core/Behaviour.h"

namespace Kvh::Entity::Environment::LevelEnd {

// Receives the end stage animation's events.
class EndStageAnimationEventHandler : public engine::Behaviour {
 public:
  bool shouldFall = true;

  // The camera stops following while the stage falls away.
  void OnStartFall();
  // Shakes the stage.
  void StartAnimate();
};

}  // namespace Kvh::Entity::Environment::LevelEnd
