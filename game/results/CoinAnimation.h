#pragma once

#include "engine/core/RunReset.h"

// The prize of the level that just ended, written by the result panels and
// read by their payout. It outlives scene loads.
class CoinAnimation {
 public:
  static int LevelCash() { return levelCash_; }
  // Stores the value doubled while the in-game event is played, so a
  // read-multiply-write doubles once more in the event.
  static void SetLevelCash(int value);
  // A claim's multiplier on the prize as stored: the event's doubling is
  // already in it and is not applied again.
  static void MultiplyLevelCash(int factor);

 private:
  static inline int levelCash_ = 0;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CoinAnimation", [] { levelCash_ = 0; }};
};
