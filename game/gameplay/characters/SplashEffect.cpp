/*
 * Starts the particles and the optional animation together, then leaves the timed stop to the base
 * class; without particles nothing starts.
 */
#include "game/gameplay/characters/SplashEffect.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Kvh::Entity::Effects {

void SplashEffect::Play() {
  if (!particle) return;
  particle->main.startColor = color;
  particle->Play();
  if (auto* a = anim.get()) {
    // Switched on before playing, because Stop leaves this object inactive.
    a->gameObject()->SetActive(true);
    a->Play();
  }
  ScheduleStop();
}

void SplashEffect::Stop() {
  if (particle) particle->Stop();
  if (auto* a = anim.get()) {
    a->gameObject()->SetActive(false);
    a->Stop();
  }
}

}  // namespace Kvh::Entity::Effects
