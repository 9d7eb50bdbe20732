/*
 * Rebuilds the area's spawn spots with a fresh generator each time.
 */
#include "game/gameplay/world/RayCollectibleSpawnArea.h"

#include "game/gameplay/world/RaySpawnPositionGenerator.h"

namespace Kvh::Entity::Environment {

void RayCollectibleSpawnArea::GenerateData() {
  // Must come first: the generator copies the bounds when it is constructed.
  spawnPositionBounds.bounds = GetShrinkedBounds(spawnPositionBounds.boundShrinker);
  _spawnPositionGenerator = std::make_unique<RaySpawnPositionGenerator>(spawnPositionBounds);
  _spawnPositionGenerator->GenerateSpawnPoints();
}

}  // namespace Kvh::Entity::Environment
