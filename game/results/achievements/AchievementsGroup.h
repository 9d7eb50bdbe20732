#pragma once
#include <memory>
#include <vector>

#include "game/results/achievements/AchievementBaseSO.h"

namespace Achievement {

// One achievement: its tiers, lowest first.
struct AchievementsGroup {
  std::vector<std::shared_ptr<AchievementBaseSO>> group;
  // Every remaining tier is active at once, not only the first.
  bool addAll = false;
  // Its tiers are tested also outside the race.
  bool overrideGameLoop = false;
};

}  // namespace Achievement
