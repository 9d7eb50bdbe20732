/*
 * Reports a progress request on a placeholder tier as an error with its path, then returns 0.
 */
#include "game/results/achievements/EmptyAchievementsSO.h"

#include "engine/core/Log.h"

namespace Achievement {

float EmptyAchievementsSO::GetProgress() {
  engine::Log::Error("Achievement '" + path + "' is a placeholder and has no progress");
  return 0.f;
}

}  // namespace Achievement
