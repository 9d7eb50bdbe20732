#include "game/gameplay/characters/SplashEffect.h"

#include "engine/render/ParticleSystem.h"

namespace Kvh::Entity::Effects {

void SplashEffect::Play() {
  if (!particle) return;
  particle->main.startColor = color;
  particle->Play();
  Invoke("Stop", 0.25f, [this] { Stop(); });
}

void SplashEffect::Stop() {
  if (particle) particle->Stop();
}

}  // namespace Kvh::Entity::Effects
