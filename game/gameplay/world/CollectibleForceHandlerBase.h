#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/gameplay/world/ICollectibleForceHandler.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Kvh::Entity::Collectibles {

// The block's rigid body: kinematic while it lies, rides or glides; dynamic
// from a throw until it has come to rest on something.
class CollectibleForceHandlerBase : public engine::Behaviour, public ICollectibleForceHandler {
 public:
  // Solid collider, on while the block flies.
  engine::Collider* explosioncollider = nullptr;
  engine::Rigidbody* _rigidbody = nullptr;
  engine::Event<> OnCollisionWithGround;

  engine::Event<>& CollisionWithGround() override { return OnCollisionWithGround; }
  void Explode(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) override;
  // Flips the body between kinematic and dynamic; returns the new kinematic flag.
  virtual bool ToggleExplotionCollider();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCollisionStay(engine::Collision& collision) override;
};

}  // namespace Kvh::Entity::Collectibles
