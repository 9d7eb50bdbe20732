/*
 * Plays a parent's animation together with a particle system, skipping whichever is missing; Awake
 * looks on its own object only when no particle was assigned.
 */
#include "game/gameplay/characters/DustEffect.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Kvh::Entity::Effects {

void DustEffect::Awake() {
  if (!particle) particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

void DustEffect::Play() {
  if (auto* anim = GetComponentInParent<engine::Animation>()) anim->Play();
  if (auto* p = particle.get()) p->Play();
}

}  // namespace Kvh::Entity::Effects
