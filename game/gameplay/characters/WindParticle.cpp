/*
 * Converts the player's speedMultiplier into a particle emission rate over distance, using
 * references that Awake looks up only where none was set.
 */
#include "game/gameplay/characters/WindParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/characters/PlayerMovement.h"

namespace Kvh::Entity::Effects {

void WindParticle::Awake() {
  if (!particle) particle = gameObject()->GetComponent<engine::ParticleSystem>();
  if (!movement) movement = engine::FindObjectOfType<Actions::Movement::PlayerMovement>();
}

void WindParticle::SetEmission() {
  auto* p = particle.get();
  if (!p) return;
  // No player (a scene without one, or it was removed): no wind.
  const float multiplier = movement ? movement->speedMultiplier : 1.f;
  // Maps 1 to 1.75 onto 0 to maxEmissionRate: with a maximum of 10, a multiplier of 1.3 gives 0.3
  // / 0.75 * 10 = 4, and 2 is clamped to give 10.
  p->emission.rateOverDistance = (engine::Mathf::Clamp(multiplier, 1.f, 1.75f) - 1.f) / 0.75f * maxEmissionRate;
}

}  // namespace Kvh::Entity::Effects
