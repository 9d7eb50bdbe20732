#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

// A restore button asks the store to restore the player's purchases.
class RestorePurchasesEventChannel {
 public:
  static inline engine::Event<> OnRestoreRequested;
  static void InvokeRequest() { OnRestoreRequested(); }

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.RestorePurchasesEventChannel",
                                              [] { OnRestoreRequested.Clear(); }};
};

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
