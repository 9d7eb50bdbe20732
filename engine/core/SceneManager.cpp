/*
 * Holds the scene registry, a queue of requested loads and at most two live scenes: the active one
 * and the one kept across loads. LoadSceneAsync only checks the registration and queues;
 * ProcessPendingLoads later takes one request, tears down the active scene, builds the next and
 * completes the operation. Scene values carry a handle that DataOf resolves against the two live
 * scenes, so a handle to a replaced scene finds nothing.
 */
#include "engine/core/SceneManager.h"

#include <deque>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunReset.h"

namespace engine {
namespace {
struct Registration {
  int buildIndex;
  std::string name;
  SceneManager::Builder builder;
};
std::map<int, Registration> registry;
// Content registers its scenes for each run.
const RunReset kReset{"engine.scenes", [] { registry.clear(); }};

struct PendingLoad {
  int buildIndex;
  AsyncOperationPtr op;
};
std::deque<PendingLoad> pending;

// Starts at 1 because handle 0 marks an invalid Scene. Reset leaves the counter alone, so a handle
// from before it never matches a scene made later.
uint64_t nextHandle = 1;
std::unique_ptr<SceneData> active;
std::unique_ptr<SceneData> keep;  // objects kept across loads

SceneData* NewScene(int buildIndex, std::string name) {
  auto d = new SceneData();
  d->handle = nextHandle++;
  d->buildIndex = buildIndex;
  d->name = std::move(name);
  d->isLoaded = true;
  return d;
}
}  // namespace

bool Scene::isLoaded() const {
  auto* d = SceneManager::DataOf(*this);
  return d && d->isLoaded;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  auto* d = SceneManager::DataOf(*this);
  return d ? d->roots : std::vector<GameObject*>{};
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
  registry[buildIndex] = Registration{buildIndex, std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return registry.count(buildIndex) > 0; }
bool SceneManager::IsRegistered(const std::string& name) { return BuildIndexOf(name) >= 0; }

int SceneManager::BuildIndexOf(const std::string& name) {
  // The map is ordered by index, so when two scenes share a name the lowest build index wins.
  for (auto& [i, r] : registry)
    if (r.name == name) return i;
  return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(registry.size()); }

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex) {
  if (!IsRegistered(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pending.push_back({buildIndex, op});
  return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    return nullptr;
  }
  return LoadSceneAsync(index);
}

bool SceneManager::LoadPending() { return !pending.empty(); }

Scene SceneManager::GetActiveScene() { return Scene(ActiveSceneData()); }

SceneData* SceneManager::ActiveSceneData() {
  // Created on demand, so callers get a valid scene even before the first load; its index of -1
  // matches no name lookup result.
  if (!active) active.reset(NewScene(-1, "Untitled"));
  return active.get();
}

SceneData* SceneManager::DataOf(const Scene& s) {
  if (active && active->handle == s.handle()) return active.get();
  if (keep && keep->handle == s.handle()) return keep.get();
  return nullptr;
}

Scene SceneManager::DontDestroyOnLoadScene() {
  if (!keep) keep.reset(NewScene(-1, "DontDestroyOnLoad"));
  return Scene(keep.get());
}

void SceneManager::MoveToDontDestroyOnLoad(Object* obj) {
  GameObject* g = dynamic_cast<GameObject*>(obj);
  if (auto* c = dynamic_cast<Component*>(obj)) g = c->gameObject();
  if (!g) return;
  if (g->transform()->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: '" + g->name() + "' has a parent");
    return;
  }
  // Makes sure the kept scene exists before the comparison below. Without it, an object whose
  // scene is unknown would compare null with null and be taken as already moved.
  DontDestroyOnLoadScene();
  if (SceneManager::DataOf(g->scene()) == keep.get()) return;
  ObjectRegistry::RemoveRoot(g);
  ObjectRegistry::AddRoot(g, keep.get());
}

void SceneManager::ProcessPendingLoads() {
  if (pending.empty()) return;
  // One load is handled per call, oldest first: with scenes 1 and 2 queued, this call builds 1 and
  // the next call replaces it with 2.
  PendingLoad load = pending.front();
  pending.pop_front();
  auto& reg = registry[load.buildIndex];

  std::vector<GameObject*> leftovers;
  Scene old;
  if (active) {
    old = Scene(active.get());
    // Destroy hooks may create objects in the dying scene; those go too.
    for (int i = 0; i < 4 && !active->roots.empty(); ++i) ObjectRegistry::DestroyScene(active.get());
    // Copied before the old SceneData is freed. Objects that hooks keep creating through all four
    // rounds join the new scene instead of being lost with the old one.
    leftovers = active->roots;
    active->isLoaded = false;
    active.reset();
  }
  active.reset(NewScene(reg.buildIndex, reg.name));
  for (auto* g : leftovers) ObjectRegistry::AddRoot(g, active.get());
  // Raised when the new scene is already active but not yet built. The old Scene still gives its
  // name and index, which it holds itself, while isLoaded on it returns false.
  if (old.IsValid()) sceneUnloaded(old);
  Scene scene(active.get());
  ObjectRegistry::BeginBuild();
  try {
    if (reg.builder) reg.builder(scene);
  } catch (const std::exception& e) {
    // A failed build is only logged: the partly built scene stays active, its build is still
    // closed, and sceneLoaded and the operation's completion follow as usual.
    Log::Error("Building scene '" + reg.name + "' failed: " + e.what());
  }
  ObjectRegistry::EndBuild();
  sceneLoaded(scene, LoadSceneMode::Single);
  if (load.op) load.op->Complete();
}

void SceneManager::Reset() {
  pending.clear();
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  if (active) ObjectRegistry::DestroyScene(active.get());
  if (keep) ObjectRegistry::DestroyScene(keep.get());
  // Both scenes are released only after both were destroyed, so destroy hooks can still resolve
  // either of them through DataOf.
  active.reset();
  keep.reset();
}

}  // namespace engine
