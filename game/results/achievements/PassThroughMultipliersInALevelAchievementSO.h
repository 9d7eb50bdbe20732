#pragma once
#include "game/gameplay/world/Gate.h"
#include "game/results/achievements/EventCountAchievementSO.h"

namespace Achievement {

// Multiplier gates the player passed (not reset between levels).
struct PassThroughMultipliersInALevelAchievementSO : EventCountAchievementSO {
 protected:
  engine::Event<>& Source() override { return Gate::OnPassedMultiplierGate; }
};

}  // namespace Achievement
