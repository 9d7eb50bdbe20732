#pragma once
#include "engine/core/Ref.h"
#include "game/gameplay/characters/EffectBase.h"

namespace engine {
class ParticleSystem;
}

namespace Kvh::Entity::Effects {

// Smoke in the runner's own colour, until stopped (a flight, a hidden runner).
class SmokeEffect : public EffectBase {
 public:
  SmokeEffect() : EffectBase({false, 0.f}) {}
  engine::Ref<engine::ParticleSystem> particle;

  void Play() override;
  void Stop() override;

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Effects
