#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"

namespace Kvh::Entity::Collectibles {

// The race's block spawner: fills stage 0 for every runner when the race
// starts, refills the next area whenever a runner advances, and clears or
// recolours the blocks of runners that fell.
class MainCollectibleSpawner : public CollectibleSpawnerBase {
 public:
  void Init() override;
  void SpawnOnStart() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayable();
  void OnCharacterStageChange(std::shared_ptr<AtlasHolderSO> atlas, Environment::ICollectiblePositionHolder* area,
                              bool shouldSpawn, const std::vector<engine::Ref<ICollectible>>& carried,
                              int stageIndex);
  void OnFellItsef(engine::Color own);
  void OnDestroyFromFall(engine::Color own, engine::Color hitter);
  void OnRainbow();

  bool fallSubscribed_ = false;
};

}  // namespace Kvh::Entity::Collectibles
