#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {
class AnimatorController;
class Transform;
}  // namespace engine

struct AtlasHolderSO;

namespace Kvh::Entity::Collectibles {
class ICollectible;
class CollectibleHolder;
}  // namespace Kvh::Entity::Collectibles

namespace Kvh::Entity::Collectibles::Collectors {

// A runner's block stack as the other runner parts see it: the carried
// blocks (bottom first), throws, extra blocks and the castle reward blocks.
class ICharacterCollectibleHandler {
 public:
  virtual ~ICharacterCollectibleHandler() = default;
  // The carried blocks; entry 0 is the bottom (oldest) one.
  virtual const std::vector<engine::Ref<ICollectible>>& _characterCollectibles() const = 0;
  // Blocks carried now.
  virtual int ballCount() const = 0;
  // Set when the runner placed a block on the last step of a bridge.
  virtual bool IsTouchedLast() const = 0;
  virtual void SetIsTouchedLast(bool touched) = 0;
  // Throws every block off grey, the centre shaken by up to 10 units.
  virtual void GetHitByAnother(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) = 0;
  // The same from the unchanged centre.
  virtual void GetHitByAnotherRandomDir(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) = 0;
  // Spawns and takes `count` extra blocks.
  virtual void AddHackyCollectible(int count) = 0;
  // Five reward blocks fly to the castle targets and then join the stack.
  virtual void CastleClaimCollectibleRewardSpawner(std::vector<engine::Transform*> targets,
                                                   std::shared_ptr<engine::AnimatorController> controller,
                                                   std::shared_ptr<AtlasHolderSO> defaultAtlas) = 0;
  // Throws every block off keeping its colour; without `characterPos` the
  // centre takes the x of the bottom block.
  virtual void JustExplodeCollectibles(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                                       bool characterPos) = 0;
  // The stack anchor.
  virtual CollectibleHolder* GetHolder() const = 0;
};

}  // namespace Kvh::Entity::Collectibles::Collectors
