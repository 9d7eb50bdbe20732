#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "game/gameplay/characters/IEffect.h"

namespace engine {
class ParticleSystem;
}

namespace Kvh::Entity::Effects {

// The puff of colour a block makes when it lands in a stack: plays its
// particles in the stored colour and stops itself 0.25 s later. So far
// without the legacy animation; the effect family comes with the animation
// and effects work.
class SplashEffect : public engine::Behaviour, public IEffect {
 public:
  engine::ParticleSystem* particle = nullptr;
  engine::Color color;

  void SetColor(engine::Color c) { color = c; }
  void Play() override;
  void Stop() override;
};

}  // namespace Kvh::Entity::Effects
