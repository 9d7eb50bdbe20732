/*
 * Pays the gift once per showing and starts the in-app review beside it. ButtonClick hides the
 * pop-up before the coin fly begins, so the review runs on the UIManager and the fly's callbacks
 * hold the text and counter themselves. The cash is stored first; the callbacks only change the
 * number shown.
 */
#include "game/results/GiftPopupObject.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/ui/RewardSpawner.h"
#include "game/ui/StartCanvas.h"
#include "platform/Platform.h"

namespace {

// Runs on the screen switcher: the pop-up hides at once.
engine::Routine Review() {
  // Both review steps are polled once a frame, and the launch needs the finished request. A failed
  // request ends the routine without affecting the gift.
  platform::Task request = platform::Review().RequestReviewFlow();
  while (!request.IsCompleted()) co_await engine::NextFrame();
  if (!request.IsCompletedSuccessfully()) co_return;
  platform::Task launch = platform::Review().LaunchReviewFlow(request);
  while (!launch.IsCompleted()) co_await engine::NextFrame();
}

}  // namespace

void GiftPopupObject::ButtonClick() {
  if (claimed_) return;
  claimed_ = true;
  if (auto* ui = ::UIManager::instance.get()) ui->StartRoutine(Review());
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  if (auto* ui = ::UIManager::instance.get()) ui->TogglePromoObject(true);
  gameObject()->SetActive(false);
  // Stored at the tap; the fly only counts up.
  const int before = MoneyManager::GetCash();
  MoneyManager::AddCash(kCoins);
  AllDesignEvent::Earn("GiftPopup", kCoins);
  // Falls back to the shared start screen when no reference is set; with neither, the coins are
  // paid but no text counts up.
  StartCanvas* start = sc ? sc.get() : StartCanvas::instance.get();
  engine::Ref<engine::Text> text = start ? start->cashText : engine::Ref<engine::Text>();
  // Shared, so the count outlives this method and carries on from one arrival to the next.
  auto shown = std::make_shared<int>(before);
  const int perImage = Kvh::UI::RewardSpawner::CoinCount > 0 ? Kvh::UI::RewardSpawner::CoinCount : 1;
  // Integer division rounded up: 7 images give (1000 + 6) / 7 = 143 each, 1001 in all, and the
  // last callback corrects the extra coin.
  const int step = (kCoins + perImage - 1) / perImage;
  Kvh::EventChannels::RewardAnimationCallEventChannel::RequestReward(
      Kvh::UI::RewardType::Coin, start ? start->coinTarget.get() : nullptr,
      [text, shown, step] {
        *shown += step;
        if (text) text->SetText(std::to_string(*shown));
      },
      [text] {
        if (text) text->SetText(std::to_string(MoneyManager::GetCash()));
      });
}
