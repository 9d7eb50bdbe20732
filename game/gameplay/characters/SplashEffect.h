#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/EffectBase.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace Kvh::Entity::Effects {

// The puff of colour a block makes when it lands in a stack: plays its
// particles in the stored colour, with its short animation when it has one,
// and stops itself 0.25 s later.
class SplashEffect : public EffectBase {
 public:
  SplashEffect() : EffectBase({true, 0.25f}) {}
  engine::ParticleSystem* particle = nullptr;
  engine::Ref<engine::Animation> anim;
  engine::Color color;

  void SetColor(engine::Color c) { color = c; }
  void Play() override;
  void Stop() override;
};

}  // namespace Kvh::Entity::Effects
