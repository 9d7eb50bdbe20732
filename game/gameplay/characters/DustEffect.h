#pragma once
#include "engine/core/Ref.h"
#include "game/gameplay/characters/EffectBase.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace Kvh::Entity::Effects {

// Dust kicked up with a short animation of the object above it.
class DustEffect : public EffectBase {
 public:
  DustEffect() : EffectBase({false, 0.f}) {}
  engine::Ref<engine::ParticleSystem> particle;

  void Play() override;
  void Stop() override {}

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Effects
