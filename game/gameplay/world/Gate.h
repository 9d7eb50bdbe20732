#pragma once
#include "engine/core/Behaviour.h"

// A multiplier gate on a stage. So far only the stage the arena's element
// spawner gives it from its placement record; the gate's values and its
// effect on a passing runner's stack come with the gates work.
class Gate : public engine::Behaviour {
 public:
  int gateStage = 0;
};
