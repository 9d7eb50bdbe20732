#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class EndStageCastleActivator;

// Blocks that reach the castle are switched off (while the castle allows it).
class CastleCollectibleDisabler : public engine::Behaviour {
 public:
  engine::Ref<EndStageCastleActivator> castleActivator;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};
