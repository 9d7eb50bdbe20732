/*
 * Switches a block's rigid body between kinematic and dynamic around a throw. Explode frees the
 * body and pushes it, then OnCollisionStay watches for rest, freezes it again and raises
 * OnCollisionWithGround.
 */
#include "game/gameplay/world/CollectibleForceHandlerBase.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/results/StandingHolder.h"

namespace Kvh::Entity::Collectibles {

void CollectibleForceHandlerBase::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  // A flying block must never fall asleep before the rest check has seen it.
  if (_rigidbody) _rigidbody->SetSleepThreshold(0.f);
}

void CollectibleForceHandlerBase::OnEnable() {
  if (_rigidbody) _rigidbody->SetIsKinematic(true);
}

void CollectibleForceHandlerBase::Explode(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) {
  const glm::vec3 u = engine::Random::onUnitSphere();
  // Must precede the forces, which a kinematic body ignores. It flips the state, so Explode
  // expects a body that is still kinematic.
  ToggleExplotionCollider();
  if (!_rigidbody) return;
  // Shifting the centre by 0.2 in a random direction makes blocks hit by the same blast fly apart
  // differently.
  _rigidbody->AddExplosionForce(explosionForce, explosionPosition + 0.2f * u, explosionRadius, 0.f,
                                engine::ForceMode::Force);
  const glm::vec3 v = engine::Random::onUnitSphere();
  _rigidbody->AddTorque(explosionForce * v, engine::ForceMode::Force);
}

bool CollectibleForceHandlerBase::ToggleExplotionCollider() {
  if (!_rigidbody) return true;
  const bool wasKinematic = _rigidbody->isKinematic();
  _rigidbody->SetIsKinematic(!wasKinematic);
  if (wasKinematic && engine::SceneManager::ActiveIndex() != 11 && !Environment::LevelEnd::StandingHolder::levelFinish &&
      explosioncollider)
    explosioncollider->SetEnabled(true);
  return _rigidbody->isKinematic();
}

void CollectibleForceHandlerBase::OnCollisionStay(engine::Collision& collision) {
  if (!_rigidbody || _rigidbody->isKinematic()) return;
  // Touching a runner does not count as landing.
  if (collision.gameObject && collision.gameObject->layer == engine::LayerMask::NameToLayer("Player")) return;
  // Rest is judged by spin: below 0.1 rad/s, or asleep.
  if (glm::length(_rigidbody->angularVelocity()) < 0.1f || _rigidbody->IsSleeping()) {
    // Freezing first makes later contact calls return at the top, so the event is raised once per
    // landing.
    ToggleExplotionCollider();
    OnCollisionWithGround();
  }
}

}  // namespace Kvh::Entity::Collectibles
