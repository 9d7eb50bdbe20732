/*
 * Turns the level number into a count of themes by integer division and tests it once after each
 * level end.
 */
#include "game/results/achievements/PlayThemeOnceAchievementSO.h"

#include "engine/core/SceneManager.h"
#include "game/core/SaveSystem.h"
#include "game/results/WinLoseController.h"

namespace Achievement {
using Kvh::Save::SaveSystem;

void PlayThemeOnceAchievementSO::Initialize() {
  // Read before the guard because the scene load that led to this activation has already been
  // announced, too early for the handler added below.
  level = SaveSystem::Level();
  if (initialized) return;
  initialized = true;
  Subscribe(engine::SceneManager::sceneLoaded, [this](engine::Scene, engine::LoadSceneMode) { level = SaveSystem::Level(); });
  Subscribe(Kvh::Controllers::UI::WinLoseController::OnLevelFinish, [this](bool) { active = true; });
}

float PlayThemeOnceAchievementSO::GetProgressPercentage() {
  return level / SaveSystem::PlayLoopForEachTheme() >= requiredCount ? 1.f : 0.f;
}

bool PlayThemeOnceAchievementSO::CheckIsCompleated() {
  if (!active) return false;
  active = false;
  // The division rounds down: with three levels a theme, level 7 gives 2, which meets a target of
  // 2 but not 3.
  return level / SaveSystem::PlayLoopForEachTheme() >= requiredCount;
}

}  // namespace Achievement
