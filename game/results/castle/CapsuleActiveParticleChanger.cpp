/*
 * Turns the player's touch on a capsule into a saved choice. The trigger drops other colliders and
 * the capsule already chosen, raises the event, stores the index, then has the linked effect build
 * its particles before it plays them.
 */
#include "game/results/castle/CapsuleActiveParticleChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "game/core/KvhVib.h"
#include "game/results/castle/CapsuleParticleChangeEffect.h"
#include "game/results/castle/PlayerCastleMovement.h"

void CapsuleActiveParticleChanger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->GetComponent<PlayerCastleMovement>()) return;
  // The default -1 matches no capsule, so capsule 0 can be the first choice.
  if (engine::PlayerPrefs::GetInt(kActiveKey, -1) == CapsuleIndex) return;
  Kvh::Utility::KvhVib::Vibrate(VibType::Medium);
  OnChangedActiveParticle(CapsuleIndex);
  engine::PlayerPrefs::SetInt(kActiveKey, CapsuleIndex);
  if (poofEffect) engine::Instantiate(poofEffect, transform());
  if (auto* effect = particleEffect ? particleEffect->GetComponent<CapsuleParticleChangeEffect>() : nullptr) {
    effect->Spawn();
    effect->Play();
  }
}
