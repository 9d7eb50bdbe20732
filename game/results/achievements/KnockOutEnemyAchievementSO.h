#pragma once
#include "game/results/AILevelEndBehaviour.h"
#include "game/results/achievements/EventCountAchievementSO.h"

namespace Achievement {

// Rivals the player knocked off the track.
struct KnockOutEnemyAchievementSO : EventCountAchievementSO {
 protected:
  engine::Event<>& Source() override { return Kvh::Entity::Environment::LevelEnd::AILevelEndBehaviour::OnPlayerKickOut; }
};

}  // namespace Achievement
