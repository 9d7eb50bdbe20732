#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Revives taken. The stored count starts again from 0 at the tier's first
// activation in a run.
struct ReviveAchievementSO : AchievementBaseSO {
  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override;

 private:
  bool initialized = false;
};

}  // namespace Achievement
