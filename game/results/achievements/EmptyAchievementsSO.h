#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// A placeholder tier: it never completes.
struct EmptyAchievementsSO : AchievementBaseSO {
  void Initialize() override {}
  bool CheckIsCompleated() override { return false; }
  float GetProgressPercentage() override { return 0.f; }
  // It has no value; asking for one is a content mistake.
  float GetProgress() override;
};

}  // namespace Achievement
