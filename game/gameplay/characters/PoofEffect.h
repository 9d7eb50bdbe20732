#pragma once
#include "engine/core/Ref.h"
#include "game/gameplay/characters/EffectBase.h"

namespace engine {
class ParticleSystem;
}

namespace Kvh::Entity::Effects {

// A one-shot puff; its particles end by themselves. Silent in the snow race.
class PoofEffect : public EffectBase {
 public:
  PoofEffect() : EffectBase({false, 0.f}) {}
  engine::Ref<engine::ParticleSystem> particle;

  void Play() override;
  void Stop() override {}

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Effects
