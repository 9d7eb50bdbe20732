/*
 * Runs one countdown at a time on the current instance: ShowAd raises the shared working flag and
 * starts Count, which advances by frame time until the duration is used up, then runs onDone and
 * closes. CloseAd lowers the flag, and Count reads it right after whileCheck to learn that the
 * check has closed the overlay.
 */
#include "game/monetization/framework/AdCanvasHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Time.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

void AdCanvasHandler::Awake() {
  instance = this;
  working = false;
}

void AdCanvasHandler::OnDestroy() {
  // A count cut short by a scene change would otherwise hold the shower's
  // mid-level routine until the next overlay wakes.
  if (instance.get() == this) working = false;
}

std::string AdCanvasHandler::CountdownText(int seconds) {
  const std::string n = engine::Invariant::FormatInt(seconds);
  return (n.size() < 2 ? "0:0" : "0:") + n;
}

void AdCanvasHandler::SetOverlayActive(bool on) {
  if (auto* fill = fillImage.get())
    if (auto* parent = fill->transform()->parent()) parent->gameObject()->SetActive(on);
}

void AdCanvasHandler::ShowAd(std::function<void()> whileCheck, std::function<void()> onDone) {
  AdCanvasHandler* self = instance.get();
  if (!self || working) return;
  working = true;
  if (auto* t = self->timer.get()) t->SetText(CountdownText(static_cast<int>(countdownTime)));
  self->SetOverlayActive(true);
  self->StartRoutine(self->Count(std::move(whileCheck), std::move(onDone)));
}

void AdCanvasHandler::CloseAd() {
  AdCanvasHandler* self = instance.get();
  if (!self || !working) return;
  self->StopAllRoutines();
  working = false;
  self->SetOverlayActive(false);
}

engine::Routine AdCanvasHandler::Count(std::function<void()> whileCheck, std::function<void()> onDone) {
  // Copied so that a change to countdownTime during the count does not alter its pace.
  const float duration = countdownTime;
  float p = 0;
  int shown = static_cast<int>(countdownTime);
  while (true) {
    if (p >= 1.f) {
      // working is still true here, so a ShowAd made from inside onDone is ignored unless CloseAd
      // came first.
      if (onDone) onDone();
      CloseAd();
      co_return;
    }
    if (whileCheck) whileCheck();
    if (!working) co_return;  // the check closed the overlay
    p += engine::Time::deltaTime() / duration;
    co_await engine::NextFrame();
    if (auto* fill = fillImage.get()) {
      fill->color = _gradient.Evaluate(p);
      fill->SetFillAmount(1.f - p);
    }
    // Rounding up keeps a number on screen until its second is used up: with 3 seconds and p at
    // 0.5, 1.5 are left and the text reads 0:02. It is rewritten only when the number drops.
    const int n = std::min(static_cast<int>(std::ceil((1.f - p) * duration)), static_cast<int>(countdownTime));
    if (n < shown) {
      if (auto* t = timer.get()) t->SetText(CountdownText(n));
      shown = n;
    }
  }
}

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
