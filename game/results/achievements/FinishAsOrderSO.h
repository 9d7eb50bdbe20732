#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Finishing a race at place requiredCount or better.
struct FinishAsOrderSO : AchievementBaseSO {
  int place = 4;
  bool active = false;

  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override { return static_cast<float>(place); }

 private:
  bool sub = false;
};

}  // namespace Achievement
