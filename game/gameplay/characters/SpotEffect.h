#pragma once
#include "engine/core/Ref.h"
#include "game/gameplay/characters/EffectBase.h"

namespace engine {
class ParticleSystem;
}

namespace Kvh::Entity::Effects {

// Confetti spot that waits switched off until its trigger fires.
class SpotEffect : public EffectBase {
 public:
  SpotEffect() : EffectBase({false, 0.f}) {}
  engine::Ref<engine::ParticleSystem> particle;

  void Play() override;
  void Stop() override;
};

}  // namespace Kvh::Entity::Effects
