#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class LadderCollectiblePlacer;

// Sits on the blocker of a ladder rung: while the blocker stops a climber,
// the climber's path halts at the blocker.
class LadderBlocker : public engine::Behaviour {
 public:
  engine::Ref<LadderCollectiblePlacer> ladderCollectiblePlacer;

  // Blocking marks the blocker's position as the runner's stop point;
  // releasing clears it.
  void SetStopPoint(engine::Collider* runnerCollider, bool blocking);

 protected:
  void Start() override;
};
