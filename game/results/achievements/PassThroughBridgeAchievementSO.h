#pragma once
#include "game/gameplay/world/PlayerPassableHandler.h"
#include "game/results/achievements/EventCountAchievementSO.h"

namespace Achievement {

// Bridges the player crossed (not reset between levels).
struct PassThroughBridgeAchievementSO : EventCountAchievementSO {
 protected:
  engine::Event<>& Source() override { return Kvh::Entity::Passables::PlayerPassableHandler::OnPassedBridge; }
};

}  // namespace Achievement
