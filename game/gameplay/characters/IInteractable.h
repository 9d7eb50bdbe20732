#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace Kvh::DataHolders {
class IColorSelector;
}
namespace Kvh::Entity::Collectibles {
class ICollectible;
}

namespace Kvh::Interactions {

// Where a runner is in the knock cycle; Interactable::InteractionStatus.
enum class InteractionStatus { Normal = 0, FellDown = 1, InBridge = 2 };

// A runner's hit trigger as the other runner parts see it.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual InteractionStatus _interactionStatus() const = 0;
  // The colour selector of the runner that last knocked this one over; null
  // before the first knock or once that runner is gone.
  virtual DataHolders::IColorSelector* Hitter() const = 0;
  // The last waypoint of the passable target named when the runner last
  // left a bridge.
  virtual glm::vec3 bridgeOutPosition() const = 0;
  // The runner's stack as it was when it was last knocked over.
  virtual const std::vector<engine::Ref<Entity::Collectibles::ICollectible>>& CollectiblesOnHit() const = 0;
};

}  // namespace Kvh::Interactions
