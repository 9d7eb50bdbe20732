#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Reaching theme number requiredCount (three levels a theme).
struct PlayThemeOnceAchievementSO : AchievementBaseSO {
  int level = 0;
  bool active = false;

  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override { return GetProgressPercentage(); }

 private:
  bool initialized = false;
};

}  // namespace Achievement
