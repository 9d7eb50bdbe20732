#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Kvh::Entity::Collectibles {

// The stack anchor on a runner: carried blocks are its children.
class ICollectibleHolder {
 public:
  virtual ~ICollectibleHolder() = default;
  virtual engine::Transform* holderTransform() const = 0;
  // Reserves the next slot and returns it as a local position under the anchor.
  virtual glm::vec3 NextPosition() = 0;
  // Gives back the top slot.
  virtual void OnRemoveCollectible() = 0;
};

}  // namespace Kvh::Entity::Collectibles
