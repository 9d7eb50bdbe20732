#pragma once
#include "game/core/SkipLevelCountSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Levels skipped in all.
struct SkipLevelAchievementSO : CounterAchievementSO<Saves::SkipLevelCountSave> {};

}  // namespace Achievement
