/*
 * Shrinks the area's bounds, then builds its shuffled grid of spots.
 */
#include "game/gameplay/world/GridCollectibleSpawnArea.h"

#include "game/gameplay/world/GridSpawnPositionGenerator.h"

namespace Kvh::Entity::Environment {

void GridCollectibleSpawnArea::GenerateData() {
  spawnPositionBounds.bounds = GetShrinkedBounds(spawnPositionBounds.boundShrinker);
  // The generator keeps its own copy of the bounds, so they must be final here.
  _spawnPositionGenerator = std::make_unique<GridSpawnPositionGenerator>(spawnPositionBounds);
  _spawnPositionGenerator->GenerateSpawnPoints();
}

}  // namespace Kvh::Entity::Environment
