#pragma once
#include "game/gameplay/world/SpawnPositionBoundsBase.h"

namespace Kvh::Entity::Environment {

// A point every xIncrease / zIncrease units wherever a block fits on ground.
struct RaySpawnPositionBounds : SpawnPositionBoundsBase {
  float xIncrease = 1.f;
  float zIncrease = 1.f;
};

}  // namespace Kvh::Entity::Environment
