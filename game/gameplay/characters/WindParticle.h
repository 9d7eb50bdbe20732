#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IEmissionChanger.h"

namespace engine {
class ParticleSystem;
}
namespace Kvh::Actions::Movement {
class PlayerMovement;
}

namespace Kvh::Entity::Effects {

// Wind streaks that grow with the player's speed boost: none at normal speed,
// `maxEmissionRate` at 1.75 times.
class WindParticle : public engine::Behaviour, public IEmissionChanger {
 public:
  float maxEmissionRate = 10.f;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<Actions::Movement::PlayerMovement> movement;

  void SetEmission() override;

 protected:
  void Awake() override;
  void Update() override { SetEmission(); }
};

}  // namespace Kvh::Entity::Effects
