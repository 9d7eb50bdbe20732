#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// The no-ads screen. So far only its class-wide event; the screen and its
// purchase items come with the purchases work.
class NoAdsCanvas {
 public:
  // Bought tickets have arrived (and are in the balance).
  static inline engine::Event<> OnTicketPurchase;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.NoAdsCanvas", [] { OnTicketPurchase.Clear(); }};
};
