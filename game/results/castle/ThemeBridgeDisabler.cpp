/*
 * Compares the saved castle count with this bridge's index at Start and again at each CastleDone
 * event.
 */
#include "game/results/castle/ThemeBridgeDisabler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/SaveSystem.h"
#include "game/results/castle/EndStageCastleActivator.h"

// Integer division: 7 castles give 7 / 4 + 1 = 2, and from 56 on the result stays 15.
int ThemeBridgeDisabler::OpenWorlds() {
  return std::min(Kvh::Save::SaveSystem::TotalCompletedCastle() / 4 + 1, 15);
}

void ThemeBridgeDisabler::Start() {
  EndStageCastleActivator::CastleDone.Add(this, &ThemeBridgeDisabler::OnCastleDone);
  Check();
}

void ThemeBridgeDisabler::OnDestroy() { EndStageCastleActivator::CastleDone.Remove(this, &ThemeBridgeDisabler::OnCastleDone); }

void ThemeBridgeDisabler::OnCastleDone(bool) { Check(); }

void ThemeBridgeDisabler::Check() {
  // Check only opens; nothing here closes a bridge again.
  if (OpenWorlds() < index) return;
  if (auto* b = bridge.get()) b->SetActive(true);
  for (auto& g : glass)
    if (g) g->SetActive(false);
}
