/*
 * Spawns the player's blocks in two waves and thins them out when the bonus timer ends. The
 * playable event runs Init and fills area 0; passing the duel fills area 1. Both waves go through
 * SpawnInto, which checks the area and the colour before it starts the spawn routine. ThinOut then
 * works on the base class's _collectibles table.
 */
#include "game/gameplay/world/BonusCollectibleSpawner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/results/Bonus1V1Passable.h"
#include "game/results/UIBonusTimer.h"

namespace Kvh::Entity::Collectibles {

using Passables::Bonus1V1Passable;

void BonusCollectibleSpawner::OnEnable() {
  Core::GameManager::Playable.Add(this, &BonusCollectibleSpawner::OnPlayable);
  // In the escape the areas are read again before the second set goes out.
  bossInit_ = GameStateHandler::GameState == ::GameState::Boss;
  // Added before OnPlayerPass1V1, since the second wave relies on what Init prepares; keep this
  // order.
  if (bossInit_) Bonus1V1Passable::OnPlayerPass1V1.Add(this, &BonusCollectibleSpawner::Init);
  Bonus1V1Passable::OnPlayerPass1V1.Add(this, &BonusCollectibleSpawner::OnPlayerPass1V1);
  UIBonusTimer::OnTimerFinished.Add(this, &BonusCollectibleSpawner::ThinOut);
}

void BonusCollectibleSpawner::OnDisable() {
  Core::GameManager::Playable.Remove(this, &BonusCollectibleSpawner::OnPlayable);
  // Tests the flag saved in OnEnable, not the current game state, which may have changed since, so
  // the removal matches what was added.
  if (bossInit_) Bonus1V1Passable::OnPlayerPass1V1.Remove(this, &BonusCollectibleSpawner::Init);
  Bonus1V1Passable::OnPlayerPass1V1.Remove(this, &BonusCollectibleSpawner::OnPlayerPass1V1);
  UIBonusTimer::OnTimerFinished.Remove(this, &BonusCollectibleSpawner::ThinOut);
}

void BonusCollectibleSpawner::OnPlayable() {
  Init();
  SpawnOnStart();
}

void BonusCollectibleSpawner::Init() {
  SetPlayerBallCountForEachStage(kBallCountForEachStage);
  CollectibleSpawnerBase::Init();
}

void BonusCollectibleSpawner::SpawnInto(size_t area) {
  if (area >= Holders.size() || !Holders[area]) {
    engine::Log::Warning("Bonus block spawner: the arena has no area " + std::to_string(area));
    return;
  }
  if (DataHolders::ColorHolder::PlayerMaterials.empty()) {
    engine::Log::Error("Bonus block spawner: no player colour to spawn the blocks in");
    return;
  }
  StartRoutine(SpawnCollectiblesForAPlayer(DataHolders::ColorHolder::PlayerMaterials.front(), Holders[area], 0, 1.f));
}

void BonusCollectibleSpawner::SpawnOnStart() { SpawnInto(0); }

void BonusCollectibleSpawner::OnPlayerPass1V1() { SpawnInto(1); }

void BonusCollectibleSpawner::ThinOut() {
  // A separate list, so destroying blocks below cannot disturb the loop that walks it.
  std::vector<Entry> free;
  int taken = 0;
  for (const auto& e : _collectibles) {
    auto* block = dynamic_cast<CollectibleBase*>(e.collectible.get());
    // Entries whose block is gone or is not a CollectibleBase count as neither taken nor free.
    if (!block) continue;
    if (block->IsTaken)
      ++taken;
    else
      free.push_back(e);
  }
  // Free blocks kept in the table's order, so the first spawned stay.
  const int keep = taken < kTakenWithoutFree ? kKeptAfterTimer - taken : 0;
  // With 5 taken, keep is 15 and free blocks from index 15 on are destroyed; with 16 taken, keep
  // is 0 and all free blocks go.
  for (size_t i = static_cast<size_t>(std::max(keep, 0)); i < free.size(); ++i)
    if (auto* c = free[i].collectible.get()) c->CollectibleDestroy();
}

}  // namespace Kvh::Entity::Collectibles
