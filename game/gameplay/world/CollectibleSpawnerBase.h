#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/Template.h"
#include "game/gameplay/world/CollectibleDistributionStartPositions.h"
#include "game/gameplay/world/ICollectibleSpawner.h"
#include "game/ui/UnlockableType.h"

namespace engine {
class Material;
}
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}
namespace Kvh::Entity::Environment {
class ICollectiblePositionHolder;
}

namespace Kvh::Entity::Collectibles {

// Creates every block of a level, fills a stage for one runner over time,
// keeps the class-wide registry of living blocks with the material each was
// spawned with, and follows the selected block skin.
class CollectibleSpawnerBase : public engine::Behaviour, public ICollectibleSpawner {
 public:
  // One registered block. The registry holds references, so a block freed
  // without going through CollectibleDestroy reads empty and is skipped.
  struct Entry {
    engine::Ref<ICollectible> collectible;
    std::shared_ptr<engine::Material> material;
  };

  // ---- set by the scene ----
  engine::Template collectibleTemplate;

  // ---- state ----
  // The arena's stage areas by stage index.
  std::vector<engine::Ref<Environment::ICollectiblePositionHolder>> Holders;
  engine::Ref<engine::Transform> collectibleHolderParent;
  int CollectibleSkinIndex = 0;
  bool skinDataLocked = false;
  bool bossBonus = false;

  // Living blocks in spawn order; rebuilt empty when a spawner is created.
  static inline std::vector<Entry> _collectibles;

  static int PlayerBallCountForEachStage() { return playerBallCountForEachStage_; }
  static void SetPlayerBallCountForEachStage(int v) { playerBallCountForEachStage_ = v; }
  // Twice the per-stage count.
  static int BallCount() { return 2 * playerBallCountForEachStage_; }
  // The scene's cannons, looked up on first use.
  static inline engine::Ref<CollectibleDistributionStartPositions> canonAbref;
  // The cannon mouth a block of this stage, colour and spot leaves from;
  // null when the scene has no cannon for it.
  static engine::GameObject* CannonRef(int stageIndex, const std::shared_ptr<AtlasHolderSO>& atlas, glm::vec3 spot);
  // Drops a block from the registry.
  static void OnCollectibleDestroy(ICollectible* collectible);

  ICollectible* SpawnCollectible(glm::vec3 position, glm::vec3 rotation, std::shared_ptr<AtlasHolderSO> m,
                                 int stageIndex, bool holdStartPosition, bool spawnWithCanon, bool isHack) override;
  // Spawns up to floor(ratio x the area's count) blocks for one runner, one
  // spot each, ending early when the area runs out of spots.
  engine::Routine SpawnCollectiblesForAPlayer(std::shared_ptr<AtlasHolderSO> atlas,
                                              engine::Ref<Environment::ICollectiblePositionHolder> holder,
                                              int stageIndex, float ratio);

  virtual void Init();
  virtual void SpawnOnStart() = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSelectedUnlockableChange(Unlockables::UnlockableObjectBase* item, Unlockables::UnlockableType type);
  void LockSkin();
  void UnlockSkin(bool won);

  static inline int playerBallCountForEachStage_ = 0;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CollectibleSpawnerBase", [] {
    _collectibles.clear();
    playerBallCountForEachStage_ = 0;
    canonAbref = nullptr;
  }};
};

}  // namespace Kvh::Entity::Collectibles
