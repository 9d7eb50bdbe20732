/*
 * Spawns the ticket animations under this canvas and reveals the ticket count at race start. Start
 * subscribes to the spend and gain events in any mode, but to Playable only from mode 4. Two flags
 * record which subscriptions exist, so Unhook removes just those.
 */
#include "game/ui/TicketCanvas.h"

#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/ui/NoAdsTicketRVButton.h"
#include "game/ui/TicketWallet.h"

void TicketCanvas::Start() {
  // The animations follow every change: the balance is read afresh at each
  // press, so a mode that arrives later still shows what it spends.
  TicketWallet::OnTicketSpent.Add(this, &TicketCanvas::TicketSpend);
  NoAdsTicketRVButton::PlayTicketGainAnimEvent.Add(this, &TicketCanvas::TicketGainAnimation);
  hooked_ = true;
  // The mode is read once here; if it rises to 4 later, the count is not revealed by this canvas.
  if (Kvh::Save::SaveSystem::TicketAb() >= 4) {
    Kvh::Core::GameManager::Playable.Add(this, &TicketCanvas::GameStart);
    gameStartHooked_ = true;
  }
}

void TicketCanvas::OnDestroy() { Unhook(); }

void TicketCanvas::Unhook() {
  if (hooked_) {
    TicketWallet::OnTicketSpent.Remove(this, &TicketCanvas::TicketSpend);
    NoAdsTicketRVButton::PlayTicketGainAnimEvent.Remove(this, &TicketCanvas::TicketGainAnimation);
    hooked_ = false;
  }
  if (gameStartHooked_) {
    Kvh::Core::GameManager::Playable.Remove(this, &TicketCanvas::GameStart);
    gameStartHooked_ = false;
  }
}

void TicketCanvas::TicketSpend() {
  if (TicketAnimation) engine::Instantiate(TicketAnimation, transform());
}

void TicketCanvas::TicketGainAnimation() {
  if (TicketAnimationGain) engine::Instantiate(TicketAnimationGain, transform());
}

void TicketCanvas::GameStart() {
  if (auto* t = ticketAmountText.get()) t->SetActive(true);
  // The reveal is needed once, so the handler removes itself and clears the flag, leaving Unhook
  // nothing to remove for it.
  Kvh::Core::GameManager::Playable.Remove(this, &TicketCanvas::GameStart);
  gameStartHooked_ = false;
}
