#pragma once
#include "game/core/UnlockNewCharacterSave.h"
#include "game/results/achievements/CounterAchievementSO.h"

namespace Achievement {

// Characters unlocked in all.
struct UnlockNewCharacterSO : CounterAchievementSO<Saves::UnlockNewCharacterSave> {};

}  // namespace Achievement
