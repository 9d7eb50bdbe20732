#pragma once
#include "game/gameplay/world/CollectibleSpawnerBase.h"

namespace Kvh::Entity::Collectibles {

// The bonus scene's block spawner: the player's blocks only, in plenty, on
// the first area at the race start and on the next once the duel's path is
// run; when the bonus timer runs out only the taken blocks and a few free
// ones stay.
class BonusCollectibleSpawner : public CollectibleSpawnerBase {
 public:
  static constexpr int kBallCountForEachStage = 560;
  // Blocks left in all when the timer runs out, taken ones first.
  static constexpr int kKeptAfterTimer = 20;
  // From this many taken blocks on no free block stays.
  static constexpr int kTakenWithoutFree = 16;

  void Init() override;
  void SpawnOnStart() override;
  // Destroys the free blocks beyond those kept when the timer ran out.
  void ThinOut();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayable();
  void OnPlayerPass1V1();
  void SpawnInto(size_t area);

  bool bossInit_ = false;
};

}  // namespace Kvh::Entity::Collectibles
