/*
 * Keeps the stage areas stocked with coloured blocks by reacting to game events, which OnEnable
 * subscribes and OnDisable removes. The Playable event runs Init and then SpawnOnStart, which
 * starts a spawn routine for each runner that gets blocks. A stage change clears the runner's
 * blocks from the ground and may start a routine for the next area. The two fall events destroy or
 * recolour blocks instead. These handlers find their blocks in the class-wide registry through
 * Matching.
 */
#include "game/gameplay/world/MainCollectibleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/results/AILevelEndBehaviour.h"
#include "game/ui/UIStart.h"

namespace Kvh::Entity::Collectibles {

using Environment::LevelEnd::AILevelEndBehaviour;
using Kvh::Save::SaveSystem;
using Passables::CharacterPassableHandler;

namespace {
// The registry entries matching `pick`, taken before anything is destroyed.
template <class Pick>
std::vector<CollectibleSpawnerBase::Entry> Matching(Pick pick) {
  // The entries are copied, so callers loop over their own list and not over the registry. Null
  // references are dropped before pick runs, so a pick may dereference the collectible without a
  // test.
  std::vector<CollectibleSpawnerBase::Entry> out;
  for (const auto& e : CollectibleSpawnerBase::_collectibles)
    if (e.collectible && pick(e)) out.push_back(e);
  return out;
}
}  // namespace

void MainCollectibleSpawner::Awake() {
  // The rainbow flag belongs to the class, not to one block, so it would otherwise carry over from
  // an earlier spawner on which OnRainbow had run.
  MainCollectible::SetIsRainbow(false);
  CollectibleSpawnerBase::Awake();
}

void MainCollectibleSpawner::OnEnable() {
  Core::GameManager::Playable.Add(this, &MainCollectibleSpawner::OnPlayable);
  CharacterPassableHandler::OnCharacterStageChange.Add(this, &MainCollectibleSpawner::OnCharacterStageChange);
  // The fall events are left out only when SnowRace is 1 and SnowRetest is not 3. The result is
  // stored because OnDisable must undo exactly what was added, even if the saved settings have
  // changed since.
  fallSubscribed_ = SaveSystem::SnowRace() != 1 || SaveSystem::SnowRetest() == 3;
  if (fallSubscribed_) {
    AILevelEndBehaviour::OnDestroyFromFall.Add(this, &MainCollectibleSpawner::OnDestroyFromFall);
    AILevelEndBehaviour::FellItsef.Add(this, &MainCollectibleSpawner::OnFellItsef);
  }
  UIStart::OnRainbow.Add(this, &MainCollectibleSpawner::OnRainbow);
}

void MainCollectibleSpawner::OnDisable() {
  Core::GameManager::Playable.Remove(this, &MainCollectibleSpawner::OnPlayable);
  CharacterPassableHandler::OnCharacterStageChange.Remove(this, &MainCollectibleSpawner::OnCharacterStageChange);
  if (fallSubscribed_) {
    AILevelEndBehaviour::OnDestroyFromFall.Remove(this, &MainCollectibleSpawner::OnDestroyFromFall);
    AILevelEndBehaviour::FellItsef.Remove(this, &MainCollectibleSpawner::OnFellItsef);
    fallSubscribed_ = false;
  }
  UIStart::OnRainbow.Remove(this, &MainCollectibleSpawner::OnRainbow);
}

void MainCollectibleSpawner::OnPlayable() {
  Init();
  SpawnOnStart();
}

void MainCollectibleSpawner::Init() {
  SetPlayerBallCountForEachStage(20);
  CollectibleSpawnerBase::Init();
}

void MainCollectibleSpawner::SpawnOnStart() {
  auto* root = engine::FindObjectOfType<Controllers::Playables::AIHackHandler>();
  if (!root || Holders.empty() || !Holders[0]) return;
  const auto selectors = root->GetComponentsInChildren<DataHolders::IColorSelector>();
  // Besides having nobody to spawn for, an empty list would make the division below divide by
  // zero.
  if (selectors.empty()) return;
  // The area's player capacity is shared over the runners found: a capacity of 6 with 4 selectors
  // gives 1.5, and 6 with 6 gives 1. The casts keep the fraction that integer division would drop.
  const float ratio = static_cast<float>(Holders[0]->maxPlayerCount()) / static_cast<float>(selectors.size());
  for (size_t i = 0; i < selectors.size(); ++i) {
    // With SnowRace at 1 the first selector gets no starting blocks, yet it still counts in the
    // ratio: with 6 selectors, 5 routines start and the divisor stays 6.
    if (i == 0 && SaveSystem::SnowRace() == 1) continue;
    StartRoutine(SpawnCollectiblesForAPlayer(selectors[i]->skinSo(), Holders[0], 0, ratio));
  }
}

void MainCollectibleSpawner::OnCharacterStageChange(std::shared_ptr<AtlasHolderSO> atlas,
                                                    Environment::ICollectiblePositionHolder* area, bool shouldSpawn,
                                                    const std::vector<engine::Ref<ICollectible>>& /*carried*/,
                                                    int stageIndex) {
  if (!atlas) return;
  const auto material = atlas->GetMaterial();
  // Only blocks on the ground in this runner's material are cleared; those off the ground stay.
  // The clearing happens even when shouldSpawn is false or there is no area, and it comes before
  // the new routine so that fresh blocks are not caught by it.
  for (const auto& e : Matching([&](const Entry& e) { return e.collectible->OnGround() && e.material == material; })) {
    OnCollectibleDestroy(e.collectible.get());
    // The reference is read again after the call above and tested, not assumed to be still valid.
    if (auto* c = e.collectible.get()) c->CollectibleDestroy();
  }
  if (shouldSpawn && area) StartRoutine(SpawnCollectiblesForAPlayer(atlas, area, stageIndex, 1.f));
}

// Blocks are matched by the colour they show now and without an OnGround test, so matching blocks
// off the ground are destroyed too.
void MainCollectibleSpawner::OnFellItsef(engine::Color own) {
  for (const auto& e : Matching([&](const Entry& e) { return ColorsEqual(e.collectible->Color(), own); })) {
    if (auto* c = e.collectible.get()) c->CollectibleDestroy();
    OnCollectibleDestroy(e.collectible.get());
  }
}

void MainCollectibleSpawner::OnDestroyFromFall(engine::Color own, engine::Color hitter) {
  const auto material = DataHolders::ColorHolder::GetMaterial(hitter);
  // A colour the registry does not know would dress the blocks in nothing.
  if (!material) {
    engine::Log::Warning("Block spawner: no material for the hitter's colour; the fallen runner's blocks keep theirs");
    return;
  }
  // The match is on the start colour, so a block that currently shows another colour is still
  // found.
  for (const auto& e : Matching([&](const Entry& e) { return ColorsEqual(e.collectible->StartColor(), own); })) {
    auto* c = e.collectible.get();
    if (!c) continue;
    c->SetStartColor(hitter, material);
    // With a red runner felled by a blue one, each red-born block gets blue as its start colour,
    // but only those on the ground change their shown colour at once. A block off the ground keeps
    // the colour it has.
    if (c->OnGround()) c->SetColor(hitter, material);
  }
}

void MainCollectibleSpawner::OnRainbow() { MainCollectible::SetIsRainbow(true); }

}  // namespace Kvh::Entity::Collectibles
