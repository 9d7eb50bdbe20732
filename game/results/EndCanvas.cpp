#include "game/results/EndCanvas.h"

#include "engine/core/GameObject.h"
#include "game/monetization/analytics/AllDesignEvent.h"

void EndCanvas::Init() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  CoinImage = coinImage;
}

void EndCanvas::OpenCanvas(bool bonus, bool won) {
  ++openCount;
  isBonus = bonus;
  if (bonus) {
    if (auto* p = bonusPanel.get()) p->SetActive(true);
    AllDesignEvent::ShowScreenEvent("PlayBonusAgain", 1);
    return;
  }
  winOrLose = won;
  if (auto* p = normalPanel.get()) p->SetActive(true);
  if (won) AllDesignEvent::ShowScreenEvent("EndLevelWinnings", 1);
}
