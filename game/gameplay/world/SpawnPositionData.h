#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace Kvh::Entity::Environment {

// One group of authored block spots of a stage area; the rotations are
// filled only in the stored-pattern variant.
struct SpawnPositionData {
  std::vector<glm::vec3> spawnPositions;
  std::vector<glm::vec3> spawnRotations;
};

}  // namespace Kvh::Entity::Environment
