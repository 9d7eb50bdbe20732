/*
 * Creates blocks from a template and records each in a registry shared by all spawners, while shop
 * and level events steer the skin index and its lock. Init collects the arena's areas in stage
 * order, and the spawning routine asks the area it is given for one spot after another. Each spot
 * becomes a block that starts either there or at a cannon mouth. The registry is static, so it is
 * cleared at creation and destroyed blocks are dropped from it.
 */
#include "game/gameplay/world/CollectibleSpawnerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/BlockVisual.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectibleDistributionStartPositions.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/results/WinLoseController.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::Entity::Collectibles {

using Environment::ICollectiblePositionHolder;
using Unlockables::UnlockableObjectBase;
using Unlockables::UnlockableType;

// The three subscriptions made here are undone in OnDestroy. A handler added in one place has to
// be removed in the other, or the static events would still refer to a destroyed spawner.
void CollectibleSpawnerBase::Awake() {
  _collectibles.clear();
  CollectibleSkinIndex = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible);
  UnlockableObjectBase::OnSelectedUnlockableChange.Add(this, &CollectibleSpawnerBase::OnSelectedUnlockableChange);
  Core::GameManager::Playable.Add(this, &CollectibleSpawnerBase::LockSkin);
  Controllers::UI::WinLoseController::OnLevelFinish.Add(this, &CollectibleSpawnerBase::UnlockSkin);
  bossBonus = engine::SceneManager::ActiveIndex() == 10;
}

void CollectibleSpawnerBase::OnDestroy() {
  UnlockableObjectBase::OnSelectedUnlockableChange.Remove(this, &CollectibleSpawnerBase::OnSelectedUnlockableChange);
  Core::GameManager::Playable.Remove(this, &CollectibleSpawnerBase::LockSkin);
  Controllers::UI::WinLoseController::OnLevelFinish.Remove(this, &CollectibleSpawnerBase::UnlockSkin);
}

void CollectibleSpawnerBase::OnSelectedUnlockableChange(UnlockableObjectBase* item, UnlockableType type) {
  if (type != UnlockableType::Collectible || skinDataLocked || !item) return;
  try {
    // stoi throws on text without a leading number or beyond the int range; either way the index
    // keeps its previous value.
    CollectibleSkinIndex = std::stoi(item->name);
  } catch (const std::exception&) {
    engine::Log::Error("Block skin item name is not a number: '" + item->name + "'");
  }
}

void CollectibleSpawnerBase::LockSkin() {
  if (engine::SceneManager::ActiveIndex() != 12) skinDataLocked = true;
}

void CollectibleSpawnerBase::UnlockSkin(bool) { skinDataLocked = false; }

void CollectibleSpawnerBase::Init() {
  const int scene = engine::SceneManager::ActiveIndex();
  // These two scenes return before the arena lookup, so Holders and the parent stay as they were.
  if (scene == 11 || scene == 12) return;
  auto* arena = engine::FindObjectOfType<Arena>();
  if (!arena) {
    engine::Log::Warning("Block spawner: no arena in the scene");
    return;
  }
  collectibleHolderParent = arena->transform();
  auto found = arena->GetComponentsInChildren<ICollectiblePositionHolder>();
  std::stable_sort(found.begin(), found.end(), [](const ICollectiblePositionHolder* a, const ICollectiblePositionHolder* b) {
    return a->StageIndex() < b->StageIndex();
  });
  Holders.assign(found.begin(), found.end());
}

ICollectible* CollectibleSpawnerBase::SpawnCollectible(glm::vec3 position, glm::vec3 rotation,
                                                       std::shared_ptr<AtlasHolderSO> m, int stageIndex,
                                                       bool holdStartPosition, bool spawnWithCanon, bool isHack) {
  if (!m) {
    engine::Log::Error("Block spawner: no colour record for a block");
    return nullptr;
  }
  // The block may start at a cannon mouth while its target stays the spot; without a mouth it
  // starts at the spot itself.
  glm::vec3 origin = position;
  if (spawnWithCanon && BlockVisual::CannonMode(bossBonus))
    if (engine::GameObject* mouth = CannonRef(stageIndex, m, position)) origin = mouth->transform()->position();
  engine::GameObject* go = engine::Instantiate(collectibleTemplate, origin, glm::quat(1, 0, 0, 0));
  auto* block = go ? go->GetComponent<CollectibleBase>() : nullptr;
  if (!block) {
    engine::Log::Error("Block spawner: the block template '" + collectibleTemplate.path() + "' made no block");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  block->SetIsHack(isHack);
  CollectibleSkinIndex = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible);
  if (BlockVisual::StoredPattern()) block->transform()->SetEulerAngles(rotation);
  // The position handed over is the spot raised by 0.35, not the cannon origin: a spot at height 1
  // yields 1.35.
  block->SetCollectibleProps(transform(), position + glm::vec3(0.f, 0.35f, 0.f), rotation, m->GetColor(),
                             m->GetMaterial(), CollectibleSkinIndex, stageIndex, holdStartPosition, spawnWithCanon, m);
  _collectibles.push_back({block, m->GetMaterial()});
  return block;
}

engine::Routine CollectibleSpawnerBase::SpawnCollectiblesForAPlayer(
    std::shared_ptr<AtlasHolderSO> atlas, engine::Ref<ICollectiblePositionHolder> holder, int stageIndex, float ratio) {
  if (!holder) co_return;
  // Rounds down: an area count of 20 with a ratio of 0.33 gives 6 blocks, not 7.
  const int count = static_cast<int>(std::floor(ratio * static_cast<float>(holder->CollectibleCountForEachPlayer())));
  const bool stored = BlockVisual::StoredPattern();
  const bool cannon = BlockVisual::CannonMode(bossBonus);
  for (int spawned = 0; spawned < count && holder; ++spawned) {
    // The position comes first because it advances the area's index, which the rotation getter
    // then reads.
    const glm::vec3 spot = holder->NextCollectibleSpawnPosition();
    const glm::vec3 rotation = stored ? holder->NextCollectibleSpawnRotation() : glm::vec3(0.f);
    // (1, 1, 1) is the area's sign that its spots are used up, so the routine ends instead of
    // spawning there.
    if (spot == glm::vec3(1.f)) co_return;
    if (cannon) {
      // The area can disappear during the wait, so the reference is tested again before use.
      // Without cannons nothing is awaited and the whole batch is spawned in one go.
      co_await engine::Wait(0.035f);
      if (!holder) co_return;
    }
    SpawnCollectible(spot, rotation, atlas, stageIndex, true, true, false);
  }
}

engine::GameObject* CollectibleSpawnerBase::CannonRef(int stageIndex, const std::shared_ptr<AtlasHolderSO>& atlas,
                                                     glm::vec3 spot) {
  // A failed lookup leaves the reference empty, so the next call searches again.
  if (!canonAbref) canonAbref = engine::FindObjectOfType<CollectibleDistributionStartPositions>();
  return canonAbref ? canonAbref->GetRef(stageIndex, atlas, spot) : nullptr;
}

void CollectibleSpawnerBase::OnCollectibleDestroy(ICollectible* collectible) {
  // Entries whose reference has gone empty are swept out along with the requested block.
  std::erase_if(_collectibles, [collectible](const Entry& e) { return !e.collectible || e.collectible.get() == collectible; });
}

}  // namespace Kvh::Entity::Collectibles
