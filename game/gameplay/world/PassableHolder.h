#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kvh::Entity::Passables {

class IPassable;

// On each stage area: the passables leaving it.
class PassableHolder : public engine::Behaviour {
 public:
  // Every passable below the area, collected when it first runs.
  std::vector<engine::Ref<IPassable>> Passables;

 protected:
  void Start() override;
};

}  // namespace Kvh::Entity::Passables
