/*
 * Puts particle copies under a set of holders, glides one holder transform to its local origin,
 * then resets it. Spawn fills the list that Play starts, Update runs the glide, and Clear destroys
 * the copies and restores the start position for the next run.
 */
#include "game/results/castle/CapsuleParticleChangeEffect.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "game/results/castle/CastleRewardCapsuleSO.h"

void CapsuleParticleChangeEffect::Start() {
  if (auto so = CastleRewardCapsuleSO::Load(particleIndex)) particle = so->RewardCharacterParticle;
  canPlay = false;
  if (ParticleHolder) startPosition = ParticleHolder->localPosition();
}

void CapsuleParticleChangeEffect::Spawn() {
  if (!particle) return;
  for (auto& holder : ParticlesHolder) {
    if (!holder) continue;
    if (auto* copy = engine::Instantiate(particle, holder->transform()))
      if (auto* system = copy->GetComponentInChildren<engine::ParticleSystem>(true)) Particles.emplace_back(system);
  }
}

void CapsuleParticleChangeEffect::Play() {
  canPlay = true;
  for (auto& p : Particles)
    if (p) p->Play();
}

void CapsuleParticleChangeEffect::Update() {
  if (!canPlay || !ParticleHolder) return;
  const glm::vec3 at = ParticleHolder->localPosition();
  // Covers a fixed share of the remaining way per frame: at 0.1 a distance of 1 becomes 0.9, then
  // 0.81, and drops below 0.1 on the 22nd frame.
  ParticleHolder->SetLocalPosition(at - at * engine::Mathf::Clamp01(lerpSpeed));
  if (glm::length(ParticleHolder->localPosition()) >= 0.1f) return;
  canPlay = false;
  Invoke("ClearParticles", 2.f, [this] { Clear(); });
}

void CapsuleParticleChangeEffect::Stop() {
  canPlay = false;
  CancelInvoke("ClearParticles");
  Clear();
}

void CapsuleParticleChangeEffect::Clear() {
  for (auto& p : Particles)
    if (p) engine::Destroy(p->gameObject());
  Particles.clear();
  if (ParticleHolder) ParticleHolder->SetLocalPosition(startPosition);
}
