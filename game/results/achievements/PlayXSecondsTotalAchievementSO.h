#pragma once
#include <optional>

#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Play time in all, in seconds, counted from the run's start to the player's
// latest podium arrival on top of the stored total.
struct PlayXSecondsTotalAchievementSO : AchievementBaseSO {
  int base = 0;
  float startTime = 0.f;
  // Time of the latest podium arrival; none yet in this run.
  std::optional<float> arrivalTime;

  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override;

 private:
  bool initialized = false;
};

}  // namespace Achievement
