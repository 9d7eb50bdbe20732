/*
 * Pays a fixed coin reward into the balance on the first collect, then plays it out as a
 * count-down of coin images. CollectCoins books the money and refreshes the end canvas before
 * CountDown begins, so the balance doesn't depend on the animation finishing. CountDown relies on
 * the counter and coin manager that Start looks up, and hides the whole object when it is done.
 */
#include "game/results/UIEndLevelCoinCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CoinManager.h"
#include "game/core/MoneyManager.h"
#include "game/results/EndCanvas.h"
#include "game/ui/UICoinCounter.h"
#include "game/ui/UICoinImage.h"

void UIEndLevelCoinCanvas::Start() {
  if (auto* g = container.get()) g->SetActive(false);
  if (auto* g = particleCanvas.get()) g->SetActive(false);
  if (auto* t = coinAmountText.get()) t->SetText(std::to_string(coinAmount));
  coinCounter = engine::FindObjectOfType<UICoinCounter>();
  coinManager = engine::FindObjectOfType<CoinManager>();
}

void UIEndLevelCoinCanvas::CollectCoins() {
  if (collected) return;
  collected = true;
  if (auto* t = perfectText.get()) t->gameObject()->SetActive(false);
  if (auto* b = collectButton.get()) b->gameObject()->SetActive(false);
  // Stored at once: the count-down only shows it.
  if (coinAmount > 0) MoneyManager::AddCash(coinAmount);
  if (auto* canvas = EndCanvas::instance.get()) canvas->SetCashText();
  StartRoutine(CountDown());
}

engine::Routine UIEndLevelCoinCanvas::CountDown() {
  // No images: nothing to count down.
  const int images = animatedCoinAmount > 0 ? animatedCoinAmount : 0;
  // Integer shares leave a remainder, which the last image takes so that the shares add up to the
  // reward: 100 coins over 30 images give 29 shares of 3 and a last one of 13. With fewer coins
  // than images, the last one carries everything.
  const int per = images > 0 ? coinAmount / images : 0;
  const int last = images > 0 ? per + coinAmount % images : coinAmount;
  const engine::Template image = engine::Template::Find(coinImage);
  for (int k = 0; k < images; ++k) {
    const bool final = k == images - 1;
    if (image) {
      auto* g = engine::Instantiate(image, transform());
      if (auto* coin = g->GetComponent<UICoinImage>()) {
        coin->coinManager = coinManager;
        coin->share = final ? last : per;
        auto* counter = coinCounter.get();
        // Without a counter in the scene the coin is sent to this object's own position.
        coin->Send(counter ? counter->transform()->position() : transform()->position(), coin->share, nullptr);
      }
    }
    // The text shows what was left before this image's share: 100, 97, and so on down to 16, then
    // straight to 0 on the last.
    if (auto* t = coinAmountText.get()) t->SetText(std::to_string(final ? 0 : coinAmount - k * per));
    co_await engine::Wait(kStepSeconds);
  }
  if (auto* g = particleCanvas.get()) g->SetActive(false);
  gameObject()->SetActive(false);
}
