#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// The player's coin balance. It lives in the preference store under "Cash"
// (500 for a new player); every write reads the stored value first, so a
// change made elsewhere through the store is never lost, stores the result at
// once and then raises OnMoneyChange. The balance is never negative: a
// negative stored one reads as 0.
class MoneyManager {
 public:
  static constexpr const char* kCashKey = "Cash";
  static constexpr int kDefaultCash = 500;

  // The last balance read or written.
  static inline int Cash = 0;
  // Raised after every change, once the new balance is stored.
  static inline engine::Event<> OnMoneyChange;

  static int GetCash();
  static void SetCash(int newAmount);
  // A negative amount subtracts, down to 0. The sum is taken in 64 bits and
  // clamped, so a huge payout cannot wrap around.
  static int AddCash(int amount);
  // Never refuses and never goes below 0: callers check the price first.
  static void Purchase(int amount);

 private:
  static void Store(long long amount);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.MoneyManager", [] {
    Cash = 0;
    OnMoneyChange.Clear();
  }};
};
