#pragma once
#include <glm/vec3.hpp>

namespace Kvh::Entity::Environment {

// A stage area as the block spawner sees it: a queue of spots.
class ICollectiblePositionHolder {
 public:
  virtual ~ICollectiblePositionHolder() = default;
  // The next spot; (1, 1, 1) once the spots are used up. Every call uses one.
  virtual glm::vec3 NextCollectibleSpawnPosition() = 0;
  // The rotation of the spot handed out last.
  virtual glm::vec3 NextCollectibleSpawnRotation() = 0;
  virtual int CollectibleCountForEachPlayer() const = 0;
  virtual int StageIndex() const = 0;
  // Twice the number of stage areas from this one to the last.
  virtual int maxPlayerCount() const = 0;
};

}  // namespace Kvh::Entity::Environment
