#pragma once

namespace engine {
class Collider;
}

namespace Kvh::Utility {

// Something with a solid collider whose collision with one other collider
// can be switched.
class IColliderIgnorer {
 public:
  virtual ~IColliderIgnorer() = default;
  virtual void ColliderIgnorer(engine::Collider* other, bool shouldIgnore) = 0;
};

}  // namespace Kvh::Utility
