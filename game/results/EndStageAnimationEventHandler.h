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

 protected:
  // The stage animation's clip events reach these two by name.
  void Awake() override;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
