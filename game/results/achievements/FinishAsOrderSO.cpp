#include "game/results/achievements/FinishAsOrderSO.h"

#include "game/results/WinLoseController.h"

namespace Achievement {

void FinishAsOrderSO::Initialize() {
  place = 4;
  if (sub) return;
  sub = true;
  Subscribe(Kvh::Controllers::UI::WinLoseController::OnLevelFinishAs, [this](int p) {
    place = p;
    active = true;
  });
}

bool FinishAsOrderSO::CheckIsCompleated() {
  if (!active) return false;
  active = false;
  // Place -1 means the player was not among the runners: no place at all.
  return place >= 1 && requiredCount >= place;
}

float FinishAsOrderSO::GetProgressPercentage() {
  if (place < 1) return 0.f;
  return static_cast<float>(requiredCount) / static_cast<float>(place);
}

}  // namespace Achievement
