/*
 * Looks up its particle system on the first play, inactive children included, and switches its own
 * object on before playing.
 */
#include "game/gameplay/characters/SpotEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Kvh::Entity::Effects {

void SpotEffect::Play() {
  if (!particle) particle = GetComponentInChildren<engine::ParticleSystem>(true);
  gameObject()->SetActive(true);
  if (auto* p = particle.get()) p->Play();
}

void SpotEffect::Stop() {
  // The object itself stays active.
  if (auto* p = particle.get()) p->Stop();
}

}  // namespace Kvh::Entity::Effects
