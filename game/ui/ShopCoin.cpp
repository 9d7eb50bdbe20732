/*
 * Pays out the shop's coin offer and keeps the balance text current. A press goes to the ticket
 * control, which runs GiveMoney through the callback it got at construction. The text is redrawn
 * from MoneyManager on a money change and after a grant.
 */
#include "game/ui/ShopCoin.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/ui/TicketAwareControl.h"

namespace Kvh::UI::Shop {

ShopCoin::ShopCoin()
    : ticket_(std::make_unique<TicketAwareControl>(OnTicketClick, kPlacement, [this] { GiveMoney(); },
                                                   TicketFeedback::Vibration)) {}

// Defined here, where TicketAwareControl is a complete type, because unique_ptr needs that to
// delete it.
ShopCoin::~ShopCoin() = default;

void ShopCoin::Awake() {
  MoneyManager::OnMoneyChange.Add(this, &ShopCoin::ShowBalance);
  ShowBalance();
}

void ShopCoin::OnDestroy() {
  MoneyManager::OnMoneyChange.Remove(this, &ShopCoin::ShowBalance);
  ticket_->Unsub();
}

void ShopCoin::ButtonClick() { ticket_->Press(); }

bool ShopCoin::ticketSub() const { return ticket_->Waiting(); }

void ShopCoin::GiveMoney() {
  MoneyManager::AddCash(kCoins);
  ShowBalance();
  AllDesignEvent::Earn("RV", kCoins);
}

void ShopCoin::ShowBalance() {
  if (auto* t = mainCashText.get()) t->SetText(std::to_string(MoneyManager::GetCash()));
}

}  // namespace Kvh::UI::Shop
