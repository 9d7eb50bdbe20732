#pragma once
#include "game/gameplay/world/CollectibleSpawnAreaBase.h"
#include "game/gameplay/world/GridSpawnPositionBounds.h"

namespace Kvh::Entity::Environment {

// A stage area whose spots were authored on a grid.
class GridCollectibleSpawnArea : public CollectibleSpawnAreaBase {
 public:
  GridSpawnPositionBounds spawnPositionBounds;

  void GenerateData() override;
};

}  // namespace Kvh::Entity::Environment
