/*
 * Measures revives through a stored counter that is raised elsewhere and only reset and read here.
 */
#include "game/results/achievements/ReviveAchievementSO.h"

#include "game/core/ReviveCountSave.h"

namespace Achievement {

void ReviveAchievementSO::Initialize() {
  // Without this guard every scene load that activates the tier would put the count back to 0.
  if (initialized) return;
  initialized = true;
  Saves::ReviveCountSave::Save(0);
}

float ReviveAchievementSO::GetProgress() { return static_cast<float>(Saves::ReviveCountSave::GetValue()); }

float ReviveAchievementSO::GetProgressPercentage() {
  return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
}

bool ReviveAchievementSO::CheckIsCompleated() { return Saves::ReviveCountSave::GetValue() >= requiredCount; }

}  // namespace Achievement
