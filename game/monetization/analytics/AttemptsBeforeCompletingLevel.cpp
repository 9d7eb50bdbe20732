/*
 * Listens for the end of a level and keeps a saved count of losses: a loss raises it by one, a win
 * reads it and sends the report. The subscription lasts from Start to OnDestroy.
 */
#include "game/monetization/analytics/AttemptsBeforeCompletingLevel.h"

#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/results/WinLoseController.h"

using Kvh::Controllers::UI::WinLoseController;
using Kvh::Save::SaveSystem;

void AttemptsBeforeCompletingLevel::Start() {
  WinLoseController::OnLevelFinish.Add(this, &AttemptsBeforeCompletingLevel::OnLevelFinish);
}

void AttemptsBeforeCompletingLevel::OnDestroy() {
  WinLoseController::OnLevelFinish.Remove(this, &AttemptsBeforeCompletingLevel::OnLevelFinish);
}

void AttemptsBeforeCompletingLevel::OnLevelFinish(bool won) {
  // The saved level has not advanced yet: both refer to the level just played.
  if (!won) {
    SaveSystem::SetLevelAttempt(Kvh::Save::SavedRange::Add(SaveSystem::LevelAttempt(), 1, Kvh::Save::SavedRange::kCount));
    return;
  }
  using Kvh::Save::SavedRange;
  // With a saved level of 4 and 2 losses this reports level 5 and 3 attempts; the win itself is
  // the added one.
  GAEventHandler::AttemptsBeforeCompletingLevel(SavedRange::Add(SaveSystem::Level(), 1, SavedRange::kAny),
                                                SavedRange::Add(SaveSystem::LevelAttempt(), 1, SavedRange::kCount));
}
