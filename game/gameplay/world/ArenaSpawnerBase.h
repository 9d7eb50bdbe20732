#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

namespace engine {
class GameObject;
}

namespace Kvh::Entity::Environment::Spawners {

// Places an arena template and loads the path graph its AI runners search.
class ArenaSpawnerBase : public engine::Behaviour {
 public:
  // World position of the arena template as authored.
  static inline glm::vec3 defaultArenaPos{0.f};
  // Our resource folder for the baked graphs: the content root stands for the
  // project's "Assets/" folder, so "Assets/GraphCaches/3.bytes" is
  // resources/GraphCaches/3.bytes.
  static constexpr const char* kGraphCacheFolder = "GraphCaches/";
  // The build index whose graph is always scanned live.
  static constexpr int kLiveScanScene = 10;
  static constexpr int kGraphLoadDelayFrames = 5;

  // Name of the arena template loaded last; a decimal integer naming its graph.
  std::string stageName;
  // The graph-cache load, released when the spawner is disabled.
  engine::AssetHandle<engine::TextAsset> _graphOperation;

  virtual void CreateArena(const std::vector<std::string>& arena, int lenght) = 0;

  // Loads the template at `path`, places it at its arena's spawn position and,
  // five frames later, loads the arena's graph (a routine on `caller`).
  // Returns the arena's root, or null (logged) when there is no template.
  engine::GameObject* SpawnArena(engine::Behaviour* caller, const std::string& path);

  // "GraphCaches/<n>.bytes" for an integer stage name; empty otherwise.
  static std::string GraphCachePath(const std::string& stageName);

 protected:
  void OnDisable() override;

 private:
  engine::Routine LoadGraph(std::string stageName);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ArenaSpawnerBase", [] { defaultArenaPos = glm::vec3(0.f); }};
};

}  // namespace Kvh::Entity::Environment::Spawners
