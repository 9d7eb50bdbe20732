#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Event.h"

namespace Kvh::Entity::Collectibles {

// A block's physics as the block sees it.
class ICollectibleForceHandler {
 public:
  virtual ~ICollectibleForceHandler() = default;
  // Raised when a thrown block has come to rest.
  virtual engine::Event<>& CollisionWithGround() = 0;
  virtual void Explode(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) = 0;
};

}  // namespace Kvh::Entity::Collectibles
