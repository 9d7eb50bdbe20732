#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/monetization/purchases/IAPDataHolderBase.h"

namespace Purchases {

// A pack of coins and tickets. The pack pays them itself, whichever screen
// is open, and then tells the screens what was bought.
//
// JSON: the product's fields and {"cashGiftAmount": n, "ticketGiftAmount": n}
struct EconomyBundleIAPHolder : MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPDataHolderBase {
  int cashGiftAmount = 0;
  int ticketGiftAmount = 0;

  // ("Coin" or "Ticket", amount), after the amount was paid.
  static inline engine::Event<const std::string&, int> OnElementBought;

  void OnSuccess(bool restored = false) override;
  void FromJson(const engine::JsonReader& r) override;

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.EconomyBundleIAPHolder", [] { OnElementBought.Clear(); }};
};

}  // namespace Purchases
