#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Rivals the player knocked over in the race now running.
struct KnockEnemyAchievementSO : AchievementBaseSO {
  void Initialize() override {}
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override;
};

}  // namespace Achievement
