#pragma once
#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// Blocks brought to the podium in all, tested at each level end.
struct FinishWithExtraBlockTotalSO : AchievementBaseSO {
  bool active = false;

  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override;

 private:
  bool inited = false;
};

}  // namespace Achievement
