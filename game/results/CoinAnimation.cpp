#include "game/results/CoinAnimation.h"

#include <algorithm>
#include <climits>

#include "game/core/GameManager.h"

void CoinAnimation::SetLevelCash(int value) {
  // Doubled in 64 bits and clamped: a huge event prize must not wrap negative.
  const long long v = Kvh::Core::GameManager::IsInGameEvent() ? 2LL * value : value;
  levelCash_ = static_cast<int>(std::clamp<long long>(v, 0, INT_MAX));
}

void CoinAnimation::MultiplyLevelCash(int factor) {
  const long long v = static_cast<long long>(levelCash_) * std::max(factor, 0);
  levelCash_ = static_cast<int>(std::clamp<long long>(v, 0, INT_MAX));
}
