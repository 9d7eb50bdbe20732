/*
 * Plays an assigned particle system, or one found on the same object.
 */
#include "game/gameplay/characters/PoofEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SaveSystem.h"

namespace Kvh::Entity::Effects {

void PoofEffect::Awake() {
  if (!particle) particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

void PoofEffect::Play() {
  // Checked on each call, so a change of mode counts from the next puff.
  if (Save::SaveSystem::SnowRace() == 1) return;
  if (auto* p = particle.get()) p->Play();
}

}  // namespace Kvh::Entity::Effects
