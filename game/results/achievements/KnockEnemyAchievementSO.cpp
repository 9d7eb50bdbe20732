/*
 * Compares the hit counter kept by PlayerGAHandler with the target; the tier holds no state, so
 * completion follows whatever that counter holds when tested.
 */
#include "game/results/achievements/KnockEnemyAchievementSO.h"

#include "game/monetization/analytics/PlayerGAHandler.h"

namespace Achievement {

float KnockEnemyAchievementSO::GetProgress() { return static_cast<float>(PlayerGAHandler::playerHitCount); }

float KnockEnemyAchievementSO::GetProgressPercentage() {
  return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
}

bool KnockEnemyAchievementSO::CheckIsCompleated() { return PlayerGAHandler::playerHitCount >= requiredCount; }

}  // namespace Achievement
