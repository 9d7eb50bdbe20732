/*
 * Times a race from the Playable event to the podium arrival and judges the result after the level
 * ends. The event handlers only record times and raise active; CheckIsCompleated does the
 * comparison.
 */
#include "game/results/achievements/FinishTimeAchievementSO.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"

namespace Achievement {

void FinishTimeAchievementSO::Initialize() {
  if (initialized) return;
  initialized = true;
  Subscribe(Kvh::Core::GameManager::Playable, [this] { startTime = engine::Time::time(); });
  Subscribe(Kvh::Controllers::UI::WinLoseController::OnLevelFinish, [this](bool) { active = true; });
  Subscribe(Kvh::Entity::Environment::LevelEnd::StandingHolder::CastleStageStart,
            [this](int) { finishTime = engine::Time::time() - startTime; });
}

float FinishTimeAchievementSO::GetProgress() { return engine::Time::time() - startTime; }

float FinishTimeAchievementSO::GetProgressPercentage() {
  // The limit itself is too late: for 30 seconds, 29.9 gives 1 and 30 gives 0.
  return GetProgress() < static_cast<float>(requiredCount) ? 1.f : 0.f;
}

bool FinishTimeAchievementSO::CheckIsCompleated() {
  if (!active) return false;
  // Cleared at the first test, so each level end is judged once.
  active = false;
  return Kvh::Controllers::UI::WinLoseController::IsSuccessful && finishTime < static_cast<float>(requiredCount);
}

}  // namespace Achievement
