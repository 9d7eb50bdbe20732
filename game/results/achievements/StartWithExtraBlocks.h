#pragma once
#include "game/core/StartWithExtraBlockSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Races started with the extra blocks.
struct StartWithExtraBlocks : CounterAchievementSO<Saves::StartWithExtraBlockSave> {};

}  // namespace Achievement
