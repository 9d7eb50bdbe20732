#pragma once
#include "game/core/PassedBridgeSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Bridges crossed in all.
struct PassThroughBridgeAchievementTotalSO : CounterAchievementSO<Saves::PassedBridgeSave> {};

}  // namespace Achievement
