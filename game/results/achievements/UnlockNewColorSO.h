#pragma once
#include "game/core/TotalUnlockedColorSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Colours unlocked in all.
struct UnlockNewColorSO : CounterAchievementSO<Saves::TotalUnlockedColorSave> {};

}  // namespace Achievement
