#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace Kvh::Entity::Environment {

// Lays out block spots for authoring; not used during play.
class SpawnPositionGeneratorBase {
 public:
  virtual ~SpawnPositionGeneratorBase() = default;
  std::vector<glm::vec3> SpawnPositions;
  virtual void GenerateSpawnPoints() = 0;
};

}  // namespace Kvh::Entity::Environment
