/*
 * Finds the open, unpaid end panel and presses its buttons. Step is meant to be repeated until it
 * returns true; a negative paidCoins means unpaid, so a payment of 0 already counts as done.
 */
#include "app/UIEndTaps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/results/EndCanvas.h"
#include "game/results/UIEnd.h"
#include "game/results/UIEndLevelCoinCanvas.h"

namespace app {

Kvh::UI::UIEnd* UIEndTaps::Waiting() {
  auto* canvas = EndCanvas::instance.get();
  if (!canvas || !canvas->gameObject()->activeInHierarchy()) return nullptr;
  auto* end = canvas->GetComponentInChildren<Kvh::UI::UIEnd>();
  return end && end->paidCoins < 0 ? end : nullptr;
}

bool UIEndTaps::Step(Kvh::UI::UIEnd* end) {
  if (!end) return true;
  if (end->paidCoins >= 0) return true;
  // The first place's extra coins are taken before the choice.
  if (auto* perfect = end->perfectCoins.get(); perfect && perfect->gameObject()->activeInHierarchy() && !perfect->collected)
    if (auto* collect = perfect->collectButton.get(); collect && collect->gameObject()->activeInHierarchy())
      collect->Click();
  if (auto* button = end->NoThanks(); button && button->gameObject()->activeInHierarchy() && button->IsInteractable())
    button->Click();
  // Read again because the click above may have started the payment within this same call.
  return end->paidCoins >= 0;
}

}  // namespace app
