/*
 * Switches the holder object off on waking, if one is set.
 */
#include "game/monetization/framework/AdTimerInGame.h"

#include "engine/core/GameObject.h"

void AdTimerInGame::Awake() {
  if (auto* h = holder.get()) h->SetActive(false);
}
