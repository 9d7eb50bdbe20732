/*
 * Chooses an arena name and hands its template path to SpawnArena. Awake copies the list for the
 * current mode into activeStage, and CreateArena passes it to ChooseArena, which picks by level or
 * at random and may then swap in a snow arena. ChooseArena also consumes saved flags and can
 * advance saved progress, so it is meant for one call per arena: a second call can give a
 * different name.
 */
#include "game/gameplay/world/ArenaSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"

namespace Kvh::Entity::Environment::Spawners {

using engine::PlayerPrefs;
using Kvh::Core::GameManager;
using Kvh::Save::SavedRange;
using Kvh::Save::SaveSystem;

int ArenaSpawner::GetIndexOfArena(const std::string& name) {
  auto it = std::find(activeStage.begin(), activeStage.end(), name);
  return it == activeStage.end() ? -1 : static_cast<int>(it - activeStage.begin());
}

void ArenaSpawner::Awake() {
  activeStage = GameManager::IsInGameEvent() ? inGameEventArenaOrder : _3StageArenasABNewOrder;
  CreateArena(activeStage, static_cast<int>(activeStage.size()));
}

void ArenaSpawner::CreateArena(const std::vector<std::string>& arena, int lenght) {
  const std::string name = ChooseArena(arena, lenght);
  if (name.empty()) return;
  SpawnArena(this, kArenaFolder + name);
}

std::string ArenaSpawner::SnowStage() const {
  if (snowStages.empty()) return {};
  const int n = static_cast<int>(snowStages.size());
  // The double modulo keeps the index in range for a negative progress: with n = 4, -1 gives (-1 +
  // 4) % 4 = 3.
  return snowStages[static_cast<size_t>(((SaveSystem::SnowProgress() % n) + n) % n)];
}

std::string ArenaSpawner::ChooseArena(const std::vector<std::string>& arena, int lenght) {
  if (lenght <= 0 || arena.empty()) {
    engine::Log::Error("ArenaSpawner: the arena list is empty");
    return {};
  }
  lenght = std::min(lenght, static_cast<int>(arena.size()));
  const int saved = SaveSystem::Level();
  const int level = GameManager::TargetLevelIndex.value_or(saved);
  // Outside the event the level wraps round the list: level 23 with 20 arenas gives index 3.
  const int index = GameManager::IsInGameEvent() ? engine::Random::Range(0, lenght) : ((level % lenght) + lenght) % lenght;
  std::string name = arena[static_cast<size_t>(index)];

  // The snow race always goes by the saved level, whatever the target.
  const int snowAb = SavedRange::Int("SnowABSnow" + std::to_string(saved), 0, SavedRange::kFlag);
  const int restart = SavedRange::Int("SnowRestart", 0, SavedRange::kFlag);
  const int rolling = SaveSystem::SnowRolling();
  // A non-zero SnowABSnow value cancels the fifth-level rule but not a restart. Rolling 3 is
  // excluded here and required by the block below, so at most one of the two runs.
  if ((restart == 1 || (snowAb == 0 && (saved + 1) % 5 == 0)) && rolling != 3) {
    if (rolling == 1) {
      const int progress = SavedRange::Int("RollingProgress", 0, SavedRange::kCount);
      // The theme cycles through eleven values while the saved progress keeps counting: progress
      // 13 gives theme 2.
      const int theme = progress % 11;
      PlayerPrefs::SetInt("SnowThemeProgress", theme);
      PlayerPrefs::SetInt("SnowTheme", theme);
      PlayerPrefs::SetInt("RollingProgress", SavedRange::Add(progress, 1, SavedRange::kCount));
    }
    PlayerPrefs::SetInt("SnowRestart", 0);
    SaveSystem::SetSnowRace(1);
    if (auto snow = SnowStage(); !snow.empty())
      name = snow;
    else
      engine::Log::Error("ArenaSpawner: a snow race without snow arenas; keeping '" + name + "'");
  }
  if (SavedRange::Flag("SnowThemeActive") && rolling == 3) {
    SaveSystem::SetSnowRace(1);
    if (auto snow = SnowStage(); !snow.empty())
      name = snow;
    else
      engine::Log::Error("ArenaSpawner: a snow race without snow arenas; keeping '" + name + "'");
    PlayerPrefs::SetInt("SnowThemeActive", 0);
  }
  return name;
}

}  // namespace Kvh::Entity::Environment::Spawners
