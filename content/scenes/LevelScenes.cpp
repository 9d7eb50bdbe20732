#include "content/scenes/LevelScenes.h"

#include <string>

#include "engine/core/SceneManager.h"

namespace content::scenes {

void RegisterLevelScenes() {
  auto empty = [](engine::Scene) {};
  for (int theme = 1; theme <= 9; ++theme)
    engine::SceneManager::RegisterScene(theme, "Theme" + std::to_string(theme), empty);
  engine::SceneManager::RegisterScene(10, "BossArena", empty);
  engine::SceneManager::RegisterScene(11, "CastleMap", empty);
  engine::SceneManager::RegisterScene(12, "MapArena", empty);
  engine::SceneManager::RegisterScene(kBonusSceneIndex, "BonusScene", empty);
  engine::SceneManager::RegisterScene(kIdleArcadeStageIndex, "IdleArcadeStage", empty);
}

}  // namespace content::scenes
