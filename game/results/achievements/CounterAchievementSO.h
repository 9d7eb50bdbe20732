#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// A tier that compares one stored counter (an Achievement::Saves class) with
// its target. The counter is kept by the code that raises it.
template <class Save>
struct CounterAchievementSO : AchievementBaseSO {
  void Initialize() override {}
  float GetProgress() override { return static_cast<float>(Save::GetValue()); }
  float GetProgressPercentage() override {
    return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
  }
  bool CheckIsCompleated() override { return Save::GetValue() >= requiredCount; }
};

}  // namespace Achievement
