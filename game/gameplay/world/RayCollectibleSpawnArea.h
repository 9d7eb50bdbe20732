#pragma once
#include "game/gameplay/world/CollectibleSpawnAreaBase.h"
#include "game/gameplay/world/RaySpawnPositionBounds.h"

namespace Kvh::Entity::Environment {

// A stage area whose spots were authored by casting rays onto its floor.
class RayCollectibleSpawnArea : public CollectibleSpawnAreaBase {
 public:
  RaySpawnPositionBounds spawnPositionBounds;

  void GenerateData() override;
};

}  // namespace Kvh::Entity::Environment
