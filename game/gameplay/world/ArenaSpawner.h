#pragma once
#include <string>
#include <vector>

#include "engine/core/RunReset.h"
#include "game/gameplay/world/ArenaSpawnerBase.h"

namespace Kvh::Entity::Environment::Spawners {

// The theme scenes' arena spawner: picks the level's arena from its lists
// (normal play, the in-game event, snow races) when created, and places it.
class ArenaSpawner : public ArenaSpawnerBase {
 public:
  static constexpr const char* kArenaFolder = "ArenaVariants/Main/";

  // ---- set by the scene ----
  std::vector<std::string> _3StageArenasABNewOrder;
  std::vector<std::string> inGameEventArenaOrder;
  std::vector<std::string> snowStages;

  // The list in use.
  static inline std::vector<std::string> activeStage;
  // Index of `name` in activeStage; -1 when absent.
  static int GetIndexOfArena(const std::string& name);

  void CreateArena(const std::vector<std::string>& arena, int lenght) override;

  // The arena name for this level, with the snow-race switch applied (its
  // preferences are written). Empty (logged) when a list it needs is empty.
  std::string ChooseArena(const std::vector<std::string>& arena, int lenght);

 protected:
  void Awake() override;

 private:
  std::string SnowStage() const;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ArenaSpawner", [] { activeStage.clear(); }};
};

}  // namespace Kvh::Entity::Environment::Spawners
