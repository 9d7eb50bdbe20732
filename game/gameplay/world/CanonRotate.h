#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
struct AtlasHolderSO;

namespace Kvh::Entity::Collectibles {

class CollectibleDistributionStartPositions;

// One cannon beside a stage: turns toward the spot of each block fired for
// its stage (its colour in variant 2, its section in variant 3) and plays
// the shot.
class CanonRotate : public engine::Behaviour {
 public:
  // ---- set by the arena ----
  engine::Transform* canon = nullptr;
  // Seconds of the turn.
  float turnSpeed = 0.1f;
  int stage = 0;
  engine::Animator* _animator = nullptr;
  engine::ParticleSystem* particleSystem = nullptr;

  // ---- state ----
  std::shared_ptr<AtlasHolderSO> activeAtlas;
  glm::vec3 target{0.f};
  CollectibleDistributionStartPositions* positionHolder = nullptr;
  int activeCanonIndex = 0;
  bool activeTarget = false;

  void ChangeTarget(glm::vec3 spot, int stageIndex, std::shared_ptr<AtlasHolderSO> atlas);
  void SetAtlas(std::shared_ptr<AtlasHolderSO> atlas) { activeAtlas = std::move(atlas); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Fire();
  engine::Routine Turn();
  bool started_ = false;
};

}  // namespace Kvh::Entity::Collectibles
