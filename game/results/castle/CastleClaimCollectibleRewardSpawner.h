#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimatorController;
class Transform;
}  // namespace engine
struct AtlasHolderSO;

// Flies the five reward blocks of a claimed castle reward, in the colour of
// the selected block skin.
class CastleClaimCollectibleRewardSpawner : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> targets;
  std::shared_ptr<engine::AnimatorController> animator;
  // One colour record per block skin, by block-skin index.
  std::vector<std::shared_ptr<AtlasHolderSO>> defaultAtlas;

  void SpawnCollectible();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};
