/*
 * Turns the skin's contacts with the meter's sections into the multiplier a claim reads. Start
 * subscribes to the receiver's two events, and OnDestroy removes them by the tokens kept from
 * there.
 */
#include "game/results/MiniGame.h"

#include "game/results/MiniGameBound.h"
#include "game/results/MiniGameBoundsTriggerReceiver.h"
#include "game/results/SkinMover.h"

void MiniGame::Start() {
  if (!boundsTriggerReceiver) return;
  detect_ = boundsTriggerReceiver->OnDetectBound.Add([this](MiniGameBound* b) { Detect(b); });
  exit_ = boundsTriggerReceiver->OnExitBound.Add([this](MiniGameBound* b) { Exit(b); });
}

void MiniGame::OnDestroy() {
  if (!boundsTriggerReceiver) return;
  boundsTriggerReceiver->OnDetectBound.Remove(detect_);
  boundsTriggerReceiver->OnExitBound.Remove(exit_);
}

void MiniGame::Detect(MiniGameBound* b) {
  // Once stopped the value is taken: a late contact must not change it.
  if (stopped_) return;
  bound = b;
  highlighted = b->Index();
}

void MiniGame::Exit(MiniGameBound* b) {
  // Only the lit section's own exit clears the light: entering 3 before leaving 2 keeps 3 lit.
  if (highlighted == b->Index()) highlighted = -1;
}

int MiniGame::GetBonusValue() const { return bound ? bound->BoundValue() : 1; }

void MiniGame::Stop() {
  stopped_ = true;
  if (skinMover) {
    skinMover->Stop();
    skinMover->RotateToScreen();
  }
}
