#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {
class Collider;
}

namespace Kvh::Entity::Collectibles::Placers {

// A bridge, stair or ladder step as a runner's block stack sees it.
class ICollectiblePlacer {
 public:
  virtual ~ICollectiblePlacer() = default;
  // True when the runner spends a block on this step.
  virtual bool Activate(engine::Color runnerColor, engine::Collider* runnerCollider, glm::vec3 moveDirection,
                        int carriedCount) = 0;
  virtual bool IsLastOne() const = 0;
  virtual void SetIsLastOne(bool last) = 0;
  virtual bool IsSecondOne() const = 0;
  virtual void SetIsSecondOne(bool second) = 0;
  virtual engine::Color Color() const = 0;
  virtual bool IsLadder() const = 0;
  virtual void ResizeCollider() = 0;
};

}  // namespace Kvh::Entity::Collectibles::Placers
