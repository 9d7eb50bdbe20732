/*
 * Gathers the spot effects under its parent once in Start, then plays them with one pop sound
 * whenever a collider tagged "Player" enters. Spots added later are not picked up.
 */
#include "game/gameplay/characters/ParticleTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/SpotEffect.h"

namespace Kvh::Entity::Effects {

void ParticleTrigger::Start() {
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  for (auto* spot : parent->gameObject()->GetComponentsInChildren<SpotEffect>(true)) spots.emplace_back(spot);
}

void ParticleTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag("Player")) return;
  if (auto* sound = Core::SoundManager::instance.get()) sound->PlayConfettiPopSound();
  // A spot may have been destroyed since Start, so each reference is tested.
  for (auto& spot : spots)
    if (auto* s = spot.get()) s->Play();
}

}  // namespace Kvh::Entity::Effects
