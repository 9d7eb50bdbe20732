#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/monetization/purchases/IAPEventData.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

// Every purchase click, success and failure, for the rest of the game.
class IAPEventChannel {
 public:
  static inline engine::Event<IAPEventData> OnIAPEventHappened;
  // A success of a product with no-ads switches ads off first (once).
  static void InvokeEvent(IAPEventData data);

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.IAPEventChannel", [] { OnIAPEventHappened.Clear(); }};
};

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
