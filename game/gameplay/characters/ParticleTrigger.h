#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kvh::Entity::Effects {

class SpotEffect;

// Pops the confetti spots beside it when the player walks in.
class ParticleTrigger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<SpotEffect>> spots;

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kvh::Entity::Effects
