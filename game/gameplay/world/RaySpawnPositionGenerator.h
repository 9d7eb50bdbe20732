#pragma once
#include "game/gameplay/world/RaySpawnPositionBounds.h"
#include "game/gameplay/world/SpawnPositionGeneratorBase.h"

namespace Kvh::Entity::Environment {

// Points on a regular step where a whole block fits on open ground: four
// rays from above a block's corners must hit, the last one the "Ground" layer.
class RaySpawnPositionGenerator : public SpawnPositionGeneratorBase {
 public:
  static inline glm::vec3 CollectibleSize{0.7f, 0.36f, 0.41f};

  explicit RaySpawnPositionGenerator(RaySpawnPositionBounds bounds) : bounds_(bounds) {}
  void GenerateSpawnPoints() override;

 private:
  RaySpawnPositionBounds bounds_;
};

}  // namespace Kvh::Entity::Environment
