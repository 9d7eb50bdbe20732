#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Reaching the podium with at least requiredCount blocks.
struct FinishWithExtraBlockSO : AchievementBaseSO {
  int count = 0;
  bool active = false;

  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override { return static_cast<float>(count); }

 private:
  bool init = false;
};

}  // namespace Achievement
