#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Winning a race with the podium reached under requiredCount seconds.
struct FinishTimeAchievementSO : AchievementBaseSO {
  float startTime = 0.f;
  float finishTime = 0.f;
  bool active = false;

  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override;

 private:
  bool initialized = false;
};

}  // namespace Achievement
