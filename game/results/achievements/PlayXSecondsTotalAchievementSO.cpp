#include "game/results/achievements/PlayXSecondsTotalAchievementSO.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/TotalPlayedTimeSave.h"
#include "game/results/StandingHolder.h"

namespace Achievement {
using Saves::TotalPlayedTimeSave;

void PlayXSecondsTotalAchievementSO::Initialize() {
  if (initialized) return;
  initialized = true;
  base = TotalPlayedTimeSave::GetValue();
  startTime = engine::Time::time();
  arrivalTime.reset();
  Subscribe(Kvh::Entity::Environment::LevelEnd::StandingHolder::CastleStageStart,
            [this](int) { arrivalTime = engine::Time::time(); });
}

float PlayXSecondsTotalAchievementSO::GetProgress() { return static_cast<float>(TotalPlayedTimeSave::GetValue()); }

float PlayXSecondsTotalAchievementSO::GetProgressPercentage() {
  return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
}

bool PlayXSecondsTotalAchievementSO::CheckIsCompleated() {
  if (!initialized) return false;
  // Before the first arrival there is no play time to add: writing the
  // formula then would store less than the player already had.
  if (!arrivalTime) return false;
  const float played = *arrivalTime - startTime;
  TotalPlayedTimeSave::Save(static_cast<int>(std::ceil(played)) + base);
  if (played + static_cast<float>(base) >= static_cast<float>(requiredCount)) {
    // The next tier counts from zero.
    TotalPlayedTimeSave::Save(0);
    return true;
  }
  return false;
}

}  // namespace Achievement
