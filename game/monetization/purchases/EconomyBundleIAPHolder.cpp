/*
 * Pays a pack's coins and tickets on purchase and announces each part separately; a restore gets
 * no further than the shared product step.
 */
#include "game/monetization/purchases/EconomyBundleIAPHolder.h"

#include "game/core/MoneyManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"

namespace Purchases {

void EconomyBundleIAPHolder::OnSuccess(bool restored) {
  IAPDataHolderBase::OnSuccess(restored);
  if (restored) return;  // paid once, with the purchase
  // A part of zero is neither paid nor announced: a pack of 500 coins and 0 tickets raises one
  // "Coin" event and no "Ticket" event.
  if (cashGiftAmount > 0) {
    MoneyManager::AddCash(cashGiftAmount);
    OnElementBought("Coin", cashGiftAmount);
    AllDesignEvent::Earn("IAP_CoinBundle", cashGiftAmount);
  }
  if (ticketGiftAmount > 0) {
    GrantTickets(ticketGiftAmount);
    OnElementBought("Ticket", ticketGiftAmount);
  }
}

void EconomyBundleIAPHolder::FromJson(const engine::JsonReader& r) {
  IAPDataHolderBase::FromJson(r);
  cashGiftAmount = r.GetOr<int>("cashGiftAmount", 0);
  ticketGiftAmount = r.GetOr<int>("ticketGiftAmount", 0);
}

}  // namespace Purchases
