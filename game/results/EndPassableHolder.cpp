/*
 * Gathers the particle systems below this object on Awake, inactive ones included, so that Init
 * can play those still alive.
 */
#include "game/results/EndPassableHolder.h"

#include "engine/core/GameObject.h"

namespace Kvh::Entity::Environment::LevelEnd {

void EndPassableHolder::Awake() {
  for (auto* p : GetComponentsInChildren<engine::ParticleSystem>(true)) _particleSystems.emplace_back(p);
}

void EndPassableHolder::Init() {
  for (auto& p : _particleSystems)
    if (p) p->Play();
}

}  // namespace Kvh::Entity::Environment::LevelEnd
