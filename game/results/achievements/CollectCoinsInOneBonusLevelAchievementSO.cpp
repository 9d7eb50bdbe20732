/*
 * Starts from the stored coin value at the first activation and from then on follows the balances
 * reported by the bonus level's event.
 */
#include "game/results/achievements/CollectCoinsInOneBonusLevelAchievementSO.h"

#include "game/core/MaxCollInBonusSave.h"
#include "engine/ui/Image.h"
#include "game/results/BonusLevelEnd.h"

namespace Achievement {

void CollectCoinsInOneBonusLevelAchievementSO::Initialize() {
  // The unlocker calls Initialize again at later scene loads; the guard prevents a second handler.
  if (initialized) return;
  initialized = true;
  value = Saves::MaxCollInBonusSave::GetValue();
  Subscribe(BonusLevelEnd::BonusBossLevelCoin, [this](int coins) {
    if (coins > value) Saves::MaxCollInBonusSave::Save(coins);
    value = coins;
  });
}

float CollectCoinsInOneBonusLevelAchievementSO::GetProgressPercentage() {
  return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
}

}  // namespace Achievement
