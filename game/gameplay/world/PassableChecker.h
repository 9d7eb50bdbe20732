#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Kvh::Entity::Passables {

// Counts arrivals on a stage area and closes its stage. So far only the
// stage-done event the runners' destroyers listen to (the closed stage).
class PassableChecker : public engine::Behaviour {
 public:
  static inline engine::Event<int> OnStageDone;
};

}  // namespace Kvh::Entity::Passables
