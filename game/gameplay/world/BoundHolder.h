#pragma once
#include "engine/core/Behaviour.h"
#include "game/gameplay/world/IBoundHolder.h"

namespace Kvh::Entity::Environment {

// Keeps the world bounds of the mesh drawn on its own object.
class BoundHolder : public engine::Behaviour, public IBoundHolder {
 public:
  SpawnBounds bounds;

  SpawnBounds Bounds() const override { return bounds; }
  // The world box around the mesh bounds of the object's mesh filter.
  void GenerateBounds() override;
};

}  // namespace Kvh::Entity::Environment
