#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/core/ActionType.h"

namespace engine {
class Collider;
}
namespace Kvh::Entity::Environment {
class ICollectiblePositionHolder;
}

namespace Kvh::Entity::Passables {

// Whatever leads a runner from one stage area to a later one, as the
// runner's stage passing sees it.
class IPassable {
 public:
  virtual ~IPassable() = default;
  // True when the runner (its forward direction, collider, pass colour,
  // whether it met this passable already and its stage index after the
  // tentative advance) has passed.
  virtual bool CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour,
                            bool hasInteractedAlready, int stageIndex) = 0;
  // The area the passable leads to; null when it leads nowhere.
  virtual Environment::ICollectiblePositionHolder* _area() const = 0;
  // Raised with the passing runner's colour.
  virtual engine::Event<engine::Color>& OnPass() = 0;
  // Switches the collision between `other` and the passable's solid collider.
  virtual void ColliderIgnorer(engine::Collider* other, bool shouldIgnore) = 0;
  // How many stages a pass advances.
  virtual int StagePassAmount() const = 0;
  virtual void SetStagePassAmount(int amount) = 0;
  // The movement a pass starts.
  virtual Core::ActionType actionType() const = 0;
  virtual void SetActionType(Core::ActionType type) = 0;
  virtual void PlayAnimation() = 0;
  // The stage area the passable stands in.
  virtual int StageIndex() const = 0;
};

}  // namespace Kvh::Entity::Passables
