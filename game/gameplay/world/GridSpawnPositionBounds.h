#pragma once
#include "game/gameplay/world/SpawnPositionBoundsBase.h"

namespace Kvh::Entity::Environment {

// A grid of xGrid columns by zGrid rows.
struct GridSpawnPositionBounds : SpawnPositionBoundsBase {
  int xGrid = 0;
  int zGrid = 0;
};

}  // namespace Kvh::Entity::Environment
