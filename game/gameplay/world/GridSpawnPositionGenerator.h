#pragma once
#include "game/gameplay/world/GridSpawnPositionBounds.h"
#include "game/gameplay/world/SpawnPositionGeneratorBase.h"

namespace Kvh::Entity::Environment {

// xGrid x zGrid points on the top of the box, column by column, shuffled.
class GridSpawnPositionGenerator : public SpawnPositionGeneratorBase {
 public:
  explicit GridSpawnPositionGenerator(GridSpawnPositionBounds bounds) : bounds_(bounds) {}
  // Points the loops would add beyond xGrid x zGrid are dropped; slots the
  // loops leave unfilled stay at the origin.
  void GenerateSpawnPoints() override;

 private:
  GridSpawnPositionBounds bounds_;
};

}  // namespace Kvh::Entity::Environment
