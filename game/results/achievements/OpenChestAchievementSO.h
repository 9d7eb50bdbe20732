/*
 * Connects the chest-opened event to the shared counting tier.
 */
#pragma once
#include "game/results/ChestManager.h"
#include "game/results/achievements/EventCountAchievementSO.h"

namespace Achievement {

// Chests opened.
struct OpenChestAchievementSO : EventCountAchievementSO {
 protected:
  // Returned by reference, so the base subscribes to the event itself.
  engine::Event<>& Source() override { return ChestManager::OnChestOpened; }
};

}  // namespace Achievement
