/*
 * Compares the stored block total with the target, but only after a level end has raised active.
 * The total is read here and never written.
 */
#include "game/results/achievements/FinishWithExtraBlockTotalSO.h"

#include "game/core/ExtraBlockTotalSave.h"
#include "game/results/WinLoseController.h"

namespace Achievement {

void FinishWithExtraBlockTotalSO::Initialize() {
  if (inited) return;
  inited = true;
  Subscribe(Kvh::Controllers::UI::WinLoseController::OnLevelFinish, [this](bool) { active = true; });
}

float FinishWithExtraBlockTotalSO::GetProgress() {
  // Read from the save on every call, so progress can move between level ends while completion
  // waits for the flag.
  return static_cast<float>(Saves::ExtraBlockTotalSave::GetValue());
}

float FinishWithExtraBlockTotalSO::GetProgressPercentage() {
  return requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
}

bool FinishWithExtraBlockTotalSO::CheckIsCompleated() {
  if (!active) return false;
  active = false;
  return Saves::ExtraBlockTotalSave::GetValue() >= requiredCount;
}

}  // namespace Achievement
