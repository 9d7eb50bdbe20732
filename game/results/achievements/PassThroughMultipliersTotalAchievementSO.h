#pragma once
#include "game/core/GateMultiplierSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Multiplier gates passed in all.
struct PassThroughMultipliersTotalAchievementSO : CounterAchievementSO<Saves::GateMultiplierSave> {};

}  // namespace Achievement
