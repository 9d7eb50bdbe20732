#pragma once
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {
class AnimatorController;
class BoxCollider;
class Material;
class Transform;
}  // namespace engine

struct AtlasHolderSO;

namespace Kvh::Entity::Collectibles {

// A block as the collectors, steps, castle and bonus code see it.
class ICollectible {
 public:
  virtual ~ICollectible() = default;

  // Pick-up by a runner: glides the block into `parent` at the local
  // position. `notr` tells whether the block was grey, also on a refusal.
  virtual bool GetCollectible(engine::Transform* parent, engine::Color color, glm::vec3 targetLocalPosition,
                              bool& notr) = 0;
  // May a runner of this colour take the block now.
  virtual bool CheckAvailable(engine::Color color, bool includeGray) = 0;
  // The block belongs to this stage.
  virtual bool CheckAvailable(int stageIndex) = 0;
  virtual void SetCollectibleProps(engine::Transform* parent, glm::vec3 position, glm::vec3 rotation,
                                   engine::Color color, std::shared_ptr<engine::Material> material, int skinIndex,
                                   int stageIndex, bool holdStartPosition, bool spawnWithCanon,
                                   std::shared_ptr<AtlasHolderSO> atlasSo) = 0;
  // Turns grey and flies off.
  virtual void BecomeNotr(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) = 0;
  virtual void SetColor(engine::Color color, std::shared_ptr<engine::Material> material) = 0;
  virtual void SetStartColor(engine::Color color, std::shared_ptr<engine::Material> material) = 0;
  virtual void CastleClaimTarget(engine::Transform* target) = 0;
  virtual void CastleClaimSetAnimator(std::shared_ptr<engine::AnimatorController> controller, bool big) = 0;
  virtual bool OnGround() const = 0;
  virtual bool IsHack() const = 0;
  virtual void SetIsHack(bool hack) = 0;
  virtual glm::vec3 position() const = 0;
  // Home spot; zero for a block without one.
  virtual glm::vec3 startPos() const = 0;
  virtual engine::Color Color() const = 0;
  virtual engine::Color StartColor() const = 0;
  virtual engine::BoxCollider* _mainCollider() const = 0;
  virtual engine::BoxCollider* _abCollider() const = 0;
  // Released from a stack on the given stage: home on its own stage, else destroyed.
  virtual void ReturnStartPosition(int stageIndex) = 0;
  virtual void CollectibleDestroy() = 0;
  virtual void CollectibleColliderDisable() = 0;
  // Destroys a block without a home spot; true when it did.
  virtual bool DestroyIfHacky() = 0;
  // Flies off keeping its colour.
  virtual void StartExplode(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) = 0;
  // Glides under `parent` to the local target and calls OnEnd when there.
  virtual void LerpCollectible(glm::vec3 targetLocalPosition, engine::Transform* parent,
                               std::function<void()> OnEnd) = 0;
};

}  // namespace Kvh::Entity::Collectibles
