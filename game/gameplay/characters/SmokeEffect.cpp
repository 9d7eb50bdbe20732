/*
 * Tints a particle system from a colour selector up the hierarchy, then plays it until stopped.
 */
#include "game/gameplay/characters/SmokeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/world/IColorSelector.h"

namespace Kvh::Entity::Effects {

void SmokeEffect::Awake() {
  if (!particle) particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

void SmokeEffect::Play() {
  auto* p = particle.get();
  if (!p) return;
  // Without a colour selector above it the smoke keeps its own colour.
  if (auto* selector = GetComponentInParent<DataHolders::IColorSelector>()) {
    p->colorOverLifetime.enabled = true;
    // Equal ends keep the tint constant over a particle's life; reading it on each Play picks up a
    // colour changed since the last one.
    p->colorOverLifetime.color = engine::Gradient::TwoColors(selector->Color(), selector->Color());
  }
  p->Play();
}

void SmokeEffect::Stop() {
  if (auto* p = particle.get()) p->Stop();
}

}  // namespace Kvh::Entity::Effects
