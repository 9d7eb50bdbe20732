#pragma once
#include "game/core/MultiplyCoinCountSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Coin prizes multiplied in all.
struct MultiplyCoinAchievementSO : CounterAchievementSO<Saves::MultiplyCoinCountSave> {};

}  // namespace Achievement
