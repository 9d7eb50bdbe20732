#pragma once
#include "game/core/UnlockNewCollectibleSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Block skins unlocked in all.
struct UnlockNewCollectibleSO : CounterAchievementSO<Saves::UnlockNewCollectibleSave> {};

}  // namespace Achievement
