/*
 * Activates the timer's object when the game manager raises Playable, listening only while this
 * canvas is enabled; without a timer the event has no effect.
 */
#include "game/results/UITimerCanvas.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/results/UIBonusTimer.h"

void UITimerCanvas::OnEnable() { Kvh::Core::GameManager::Playable.Add(this, &UITimerCanvas::ShowTimer); }

void UITimerCanvas::OnDisable() { Kvh::Core::GameManager::Playable.Remove(this, &UITimerCanvas::ShowTimer); }

void UITimerCanvas::ShowTimer() {
  if (auto* t = timer.get()) t->gameObject()->SetActive(true);
}
