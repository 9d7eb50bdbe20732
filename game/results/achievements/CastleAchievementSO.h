#pragma once
#include "game/core/CastleSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Castles unlocked in all.
struct CastleAchievementSO : CounterAchievementSO<Saves::CastleSave> {};

}  // namespace Achievement
