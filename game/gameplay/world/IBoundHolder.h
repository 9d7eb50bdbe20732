#pragma once
#include "game/gameplay/world/SpawnBounds.h"

namespace Kvh::Entity::Environment {

// The floor of a stage area, for generating block spots.
class IBoundHolder {
 public:
  virtual ~IBoundHolder() = default;
  virtual SpawnBounds Bounds() const = 0;
  virtual void GenerateBounds() = 0;
};

}  // namespace Kvh::Entity::Environment
