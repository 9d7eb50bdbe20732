/*
 * Pressing the button refreshes the cash text and hands over to the ticket control, whose reward
 * callback, GiveMoney, adds the coins and shows the new balance.
 */
#include "game/ui/CoinBundleCoinRv.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/core/UIManager.h"
#include "game/ui/TicketAwareControl.h"

CoinBundleCoinRv::CoinBundleCoinRv()
    : ticket_(std::make_unique<TicketAwareControl>(OnTicketClick, kPlacement, [this] { GiveMoney(); },
                                                   TicketFeedback::Vibration, TicketWait::Never)) {}

// Defined here because unique_ptr needs the complete TicketAwareControl to delete it.
CoinBundleCoinRv::~CoinBundleCoinRv() = default;

void CoinBundleCoinRv::ButtonClick() {
  if (auto* ui = ::UIManager::instance.get()) ui->UpdateCashText();
  ticket_->Press();
}

void CoinBundleCoinRv::GiveMoney() {
  const int balance = MoneyManager::AddCash(kCoins);
  if (auto* t = coinText.get()) t->SetText(std::to_string(balance));
}
