/*
 * Spawns castle objects from a loaded list and tells the rest of the game when their meshes are in
 * and where the player should land. Start loads the list for the active scene: the map spawns
 * every entry, while a level spawns the group of four around the selected block skin and respawns
 * on the shop and theme events. Both routes go through SpawnCastle, which fills targets,
 * targetIndexList and slotFilled_ under the entry's own list position. Mesh reports then feed the
 * count behind AllLoaded, and the portal's request is answered from those same slots.
 */
#include "game/results/castle/CastleSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/core/UIManager.h"
#include "game/results/castle/CastleCameraHolder.h"
#include "game/results/castle/CastleComplateChacker.h"
#include "game/results/castle/CastlePortal.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
}  // namespace

std::string CastleSpawner::CastleTemplatePath(CastleTheme theme) {
  switch (theme) {
    case CastleTheme::Fortress:
    case CastleTheme::Theme11:
    case CastleTheme::Theme15:
      return "Castle/ThemeCastles/LP_Castle_Fortress";
    case CastleTheme::Canyon:
    case CastleTheme::Theme10:
    case CastleTheme::Theme14:
      return "Castle/ThemeCastles/LP_Castle_Canyon";
    case CastleTheme::Volcano:
    case CastleTheme::Theme12:
      return "Castle/ThemeCastles/LP_Castle_Volcano";
    // Covers None, Highway, Simple to Snow and Theme13, and also numbers outside the enum, since
    // the list reader casts any integer: a theme of 20 gets the plain castle.
    default:
      return kDefaultCastleTemplate;
  }
}

// AllLoaded is static and outlives the scene, so a true left by the previous one would release the
// loading screen early.
void CastleSpawner::Awake() { AllLoaded = false; }

void CastleSpawner::Start() {
  inMap = engine::SceneManager::ActiveIndex() == kCastleMapScene;
  data = engine::Resources::Load<CastleSpawnDataSO>(inMap ? CastleSpawnDataSO::kMapPath : CastleSpawnDataSO::kLevelPath);
  if (!data) {
    engine::Log::Error(std::string("CastleSpawner: no castle list at ") +
                       (inMap ? CastleSpawnDataSO::kMapPath : CastleSpawnDataSO::kLevelPath));
    return;
  }
  // FindEntry searches data while its result indexes this copy, so the two must keep the same
  // order and length.
  spawnData = data->castleSpawnData;
  if (inMap) {
    SpawnMap();
    return;
  }
  tokens_.push_back(CastlePortal::OnEndStageStarted.Add(
      this, [this](std::function<void(engine::Transform*)> callback) { SetTargetOfCharacter(std::move(callback)); }));
  UIManager::ShopTostart.Add(this, &CastleSpawner::CollectibleChanged);
  CastleComplateChacker::FirtOpenTheme.Add(this, &CastleSpawner::CollectibleChanged);
  GetStartIndex();
}

void CastleSpawner::OnDestroy() {
  for (auto t : tokens_) CastlePortal::OnEndStageStarted.Remove(t);
  tokens_.clear();
  UIManager::ShopTostart.Remove(this, &CastleSpawner::CollectibleChanged);
  CastleComplateChacker::FirtOpenTheme.Remove(this, &CastleSpawner::CollectibleChanged);
}

void CastleSpawner::CollectibleChanged() {
  if (!data || inMap) return;
  GetStartIndex();
}

// Rounds the selected entry down to a multiple of four by integer division: entry 6 gives 6 / 4 =
// 1, so startIndex is 4 and entries 4 to 7 are spawned. The old castles go first, because
// SpawnWorld resets the slots and appends to SpawnedCastles.
void CastleSpawner::GetStartIndex() {
  const int selected = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible);
  const int entry = data->FindEntry(selected);
  // A block skin without a castle leaves the world as it is.
  if (entry < 0) return;
  theme = spawnData[entry].theme;
  startIndex = entry / CastleSpawnDataSO::kWorldSize * CastleSpawnDataSO::kWorldSize;
  ClearCastles();
  SpawnWorld();
}

void CastleSpawner::ClearCastles() {
  for (auto& castle : SpawnedCastles) {
    if (!castle) continue;
    // The camera may hang under the castle's pivot; it stays with the scene.
    for (auto* holder : castle->GetComponentsInChildren<CastleCameraHolder>(true)) holder->HandBackCamera();
    engine::Destroy(castle.get());
  }
  SpawnedCastles.clear();
}

// All castles of the group get the template of the selected castle's theme. With 58 entries and
// startIndex 56 the end is min(60, 60, 58) = 58, so two castles are made.
void CastleSpawner::SpawnWorld() {
  spawnedCount = 0;
  targets.assign(spawnData.size(), {});
  slotFilled_.fill(false);
  const std::string path = CastleTemplatePath(theme);
  // A short last world spawns what it has.
  const int end = std::min({startIndex + CastleSpawnDataSO::kWorldSize, CastleSpawnDataSO::kMaxEntries,
                            static_cast<int>(spawnData.size())});
  expectedCount_ = 0;
  for (int i = startIndex; i < end; ++i)
    if (SpawnCastle(i, path)) ++expectedCount_;
  std::vector<engine::Transform*> handed;
  for (auto& t : targets) handed.push_back(t.get());
  OnTargetsHandled(handed);
}

void CastleSpawner::SpawnMap() {
  spawnedCount = 0;
  targets.assign(spawnData.size(), {});
  slotFilled_.fill(false);
  expectedCount_ = 0;
  for (int i = 0; i < static_cast<int>(spawnData.size()); ++i)
    if (SpawnCastle(i, CastleTemplatePath(spawnData[i].theme))) ++expectedCount_;
  if (expectedCount_ == 0) AllLoaded = true;
}

engine::GameObject* CastleSpawner::SpawnCastle(int entry, const std::string& templatePath) {
  const engine::Template t = engine::Template::Find(templatePath);
  if (!t) {
    engine::Log::Error("CastleSpawner: no castle template " + templatePath);
    return nullptr;
  }
  const CastleSpawnData& d = spawnData[entry];
  auto* castle = engine::Instantiate(t, transform());
  if (!castle) return nullptr;
  castle->transform()->SetLocalPosition(d.localPosition);
  castle->transform()->SetLocalScale(data->castleScale);
  // Recorded before the activator check so that ClearCastles also destroys a castle without one.
  SpawnedCastles.emplace_back(castle);
  auto* activator = castle->GetComponentInChildren<EndStageCastleActivator>(true);
  if (!activator) {
    engine::Log::Error("CastleSpawner: the template " + templatePath + " holds no castle");
    return castle;
  }
  // This has to precede the activator's Start, which begins the mesh load whose end is reported
  // here.
  activator->OnMeshLoaded.Add(this, &CastleSpawner::OnCastleMeshLoaded);
  activator->SetCastleIndex(d.index);
  // The map's castles show their map paint.
  activator->inMap = inMap;
  targets[entry] = activator->Target();
  // The fixed arrays hold kMaxEntries slots; FromJson cuts the list to that length, which keeps
  // entry in range.
  targetIndexList[entry] = d.index;
  slotFilled_[entry] = true;
  return castle;
}

// The activator also reports a mesh that failed to load, so one bad asset does not hold AllLoaded
// back.
void CastleSpawner::OnCastleMeshLoaded() {
  ++spawnedCount;
  // Counted against the castles actually spawned, so a short world still loads.
  if (spawnedCount >= expectedCount_) AllLoaded = true;
}

void CastleSpawner::SetTargetOfCharacter(std::function<void(engine::Transform*)> callback) {
  if (!callback) return;
  const int selected = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible);
  engine::Transform* target = nullptr;
  for (int i = 0; i < static_cast<int>(targets.size()) && i < CastleSpawnDataSO::kMaxEntries; ++i) {
    // targetIndexList is not cleared between spawns and keeps indexes of an earlier world;
    // slotFilled_ tells which ones are current.
    if (slotFilled_[i] && targetIndexList[i] == selected && targets[i]) {
      target = targets[i].get();
      break;
    }
  }
  // No castle of the selected skin here: land on the world's first castle
  // rather than on an empty slot.
  if (!target) {
    for (auto& t : targets)
      if (t) {
        target = t.get();
        break;
      }
  }
  if (!target) {
    // The callback is not run at all in this case, so it never receives null.
    engine::Log::Warning("CastleSpawner: no castle to land on");
    return;
  }
  callback(target);
}
