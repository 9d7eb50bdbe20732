#pragma once
#include "engine/core/Event.h"
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// A tier that counts one class-wide event from its first activation on; the
// count lives in the asset for the run.
struct EventCountAchievementSO : AchievementBaseSO {
  int count = 0;

  void Initialize() override {
    if (initialized) return;
    initialized = true;
    count = 0;
    Subscribe(Source(), [this] { ++count; });
  }
  float GetProgress() override { return static_cast<float>(count); }
  float GetProgressPercentage() override {
    return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
  }
  bool CheckIsCompleated() override { return count >= requiredCount; }

 protected:
  virtual engine::Event<>& Source() = 0;
  bool initialized = false;
};

}  // namespace Achievement
