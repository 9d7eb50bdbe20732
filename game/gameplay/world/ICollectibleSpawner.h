#pragma once
#include <memory>

#include <glm/vec3.hpp>

struct AtlasHolderSO;

namespace Kvh::Entity::Collectibles {

class ICollectible;

// Makes single blocks: on stage spots, and extra or reward blocks.
class ICollectibleSpawner {
 public:
  virtual ~ICollectibleSpawner() = default;
  // A block for the colour record, 0.35 above the spot; null without a
  // template or record.
  virtual ICollectible* SpawnCollectible(glm::vec3 position, glm::vec3 rotation, std::shared_ptr<AtlasHolderSO> m,
                                         int stageIndex, bool holdStartPosition, bool spawnWithCanon,
                                         bool isHack) = 0;
};

}  // namespace Kvh::Entity::Collectibles
