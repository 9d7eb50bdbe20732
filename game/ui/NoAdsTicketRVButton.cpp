/*
 * Requests a rewarded video on a click and pays one ticket when its callback runs. The ticket is
 * added before OnRvTicketDone is raised, so listeners read the new balance.
 */
#include "game/ui/NoAdsTicketRVButton.h"

#include "game/core/KvhVib.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/TicketWallet.h"

void NoAdsTicketRVButton::ButtonClick() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  // The callback may run after the button is gone, so it goes through a Ref and not through this.
  engine::Ref<NoAdsTicketRVButton> self(this);
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(kPlacement, [self] {
    if (auto* b = self.get()) {
      b->GiveTicket();
    } else {
      // The screen went while the video played: the ticket is still earned.
      TicketWallet::Gain(1);
      OnRvTicketDone();
    }
  });
}

void NoAdsTicketRVButton::GiveTicket() {
  TicketWallet::Gain(1);
  OnRvTicketDone();
  auto* screen = noadsCanvas.get();
  // The screen closes after the reward, except when it was opened from the main button.
  if (screen && !startFromMainButton)
    if (auto* ui = ::UIManager::instance.get()) ui->NoAdsToggle(false);
}

void NoAdsTicketRVButton::PlayTicketGainAnim() {
  if (startFromMainButton) PlayTicketGainAnimEvent();
}
