/*
 * Keeps the block count sent with the podium arrival and compares it with the target once the
 * level has ended.
 */
#include "game/results/achievements/FinishWithExtraBlockSO.h"

#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"

namespace Achievement {

void FinishWithExtraBlockSO::Initialize() {
  if (init) return;
  init = true;
  Subscribe(Kvh::Entity::Environment::LevelEnd::StandingHolder::CastleStageStart, [this](int n) { count = n; });
  Subscribe(Kvh::Controllers::UI::WinLoseController::OnLevelFinish, [this](bool) { active = true; });
}

float FinishWithExtraBlockSO::GetProgressPercentage() {
  return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
}

bool FinishWithExtraBlockSO::CheckIsCompleated() {
  if (!active) return false;
  // Lowering the flag limits the test to once per level end; later frames return false until the
  // next one.
  active = false;
  return count >= requiredCount;
}

}  // namespace Achievement
