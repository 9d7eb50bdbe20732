#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// The coin balance after a bonus level's payout reaching requiredCount; the
// best one is stored.
struct CollectCoinsInOneBonusLevelAchievementSO : AchievementBaseSO {
  int value = 0;

  void Initialize() override;
  bool CheckIsCompleated() override { return value >= requiredCount; }
  float GetProgressPercentage() override;
  float GetProgress() override { return static_cast<float>(value); }

 private:
  bool initialized = false;
};

}  // namespace Achievement
