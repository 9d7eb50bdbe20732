/*
 * Builds an arena from its template and then supplies its path-finding graph. SpawnArena reads
 * name and placement from a dormant copy, builds the live arena, and starts LoadGraph on the
 * caller. LoadGraph waits some frames, then either scans the scene live or loads a cached graph
 * keyed by the arena's name, falling back to a scan when the cache is missing or unreadable. The
 * load handle is kept in _graphOperation and released before a new load or on disable.
 */
#include "game/gameplay/world/ArenaSpawnerBase.h"

#include <charconv>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/nav/AstarPath.h"
#include "game/gameplay/world/Arena.h"

namespace Kvh::Entity::Environment::Spawners {
namespace {

void ScanLive(const std::string& why) {
  engine::AstarPath* astar = engine::AstarPath::active.get();
  if (!astar) {
    engine::Log::Error("ArenaSpawner: no path-finding graph in the scene to " + why);
    return;
  }
  astar->Scan();
}

}  // namespace

std::string ArenaSpawnerBase::GraphCachePath(const std::string& stageName) {
  int id = 0;
  const char* end = stageName.data() + stageName.size();
  auto [ptr, ec] = std::from_chars(stageName.data(), end, id);
  // The whole name must parse as an int: "12" gives "12.bytes" in the cache folder, while "12a",
  // an empty name or an overflowing number gives an empty path.
  if (stageName.empty() || ec != std::errc() || ptr != end) return {};
  return std::string(kGraphCacheFolder) + std::to_string(id) + ".bytes";
}

engine::GameObject* ArenaSpawnerBase::SpawnArena(engine::Behaviour* caller, const std::string& path) {
  const engine::Template arenaTemplate = engine::Template::Find(path);
  if (!arenaTemplate) {
    engine::Log::Error("ArenaSpawner: no arena template at '" + path + "'");
    return nullptr;
  }
  // Read the template's own placement from a dormant copy (built under an
  // inactive holder, so nothing in it wakes), then build the arena in place.
  auto* dormant = engine::GameObject::Create("ArenaTemplate");
  dormant->SetActive(false);
  engine::GameObject* prototype = engine::Instantiate(arenaTemplate, dormant->transform());
  if (!prototype) {
    engine::DestroyImmediate(dormant);
    engine::Log::Error("ArenaSpawner: the arena template at '" + path + "' built nothing");
    return nullptr;
  }
  // Name and position are stored before the live arena is built, because
  // ArenaElementSpawner::Awake subtracts defaultArenaPos while that arena wakes.
  stageName = prototype->name();
  defaultArenaPos = prototype->transform()->position();
  glm::vec3 spawnAt = defaultArenaPos;
  if (auto* arena = prototype->GetComponent<Arena>())
    spawnAt = arena->SpawnPos();
  else
    engine::Log::Error("ArenaSpawner: the template at '" + path + "' has no Arena on its root");
  // Destroyed at once rather than later, so this copy is gone when the live arena wakes;
  // everything needed from it has been read by now.
  engine::DestroyImmediate(dormant);

  engine::GameObject* root = engine::Instantiate(arenaTemplate, spawnAt, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (!root) return nullptr;

  // Without a caller nothing runs the routine, so no graph is loaded.
  if (caller) caller->StartRoutine(LoadGraph(stageName));
  return root;
}

// The name is taken by value because the coroutine outlives the call that starts it.
engine::Routine ArenaSpawnerBase::LoadGraph(std::string name) {
  for (int i = 0; i < kGraphLoadDelayFrames; ++i) co_await engine::NextFrame();
  if (engine::SceneManager::ActiveIndex() == kLiveScanScene) {
    ScanLive("scan");
    co_return;
  }
  const std::string key = GraphCachePath(name);
  if (key.empty()) {
    engine::Log::Error("ArenaSpawner: arena name '" + name + "' is not an integer; scanning its graph live");
    ScanLive("scan");
    co_return;
  }
  if (_graphOperation.IsValid()) engine::Addressables::Release(_graphOperation);
  _graphOperation = engine::Addressables::LoadAssetAsync<engine::TextAsset>(key);
  // The callback captures key by copy, as the coroutine may have ended when the load completes.
  _graphOperation.OnCompleted(
      [key](engine::AssetHandle<engine::TextAsset> handle) {
        auto text = handle.Result();
        engine::AstarPath* astar = engine::AstarPath::active.get();
        if (!text) {
          engine::Log::Error("ArenaSpawner: graph cache '" + key + "' is missing (" + handle.Error() +
                             "); scanning the graph live");
          ScanLive("scan");
        } else if (!astar) {
          engine::Log::Error("ArenaSpawner: no path-finding graph in the scene to load '" + key + "' into");
        } else if (!astar->DeserializeGraphs(text->bytes())) {
          engine::Log::Error("ArenaSpawner: graph cache '" + key + "' is unreadable; scanning the graph live");
          ScanLive("scan");
        }
      },
      this);
}

void ArenaSpawnerBase::OnDisable() {
  if (_graphOperation.IsValid()) engine::Addressables::Release(_graphOperation);
  // Emptying the handle keeps a later call from releasing the same operation twice.
  _graphOperation = {};
}

}  // namespace Kvh::Entity::Environment::Spawners
