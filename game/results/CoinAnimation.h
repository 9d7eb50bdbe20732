#pragma once

#include "engine/core/RunReset.h"

// The coin fly of the result panel. So far only the level prize the panel
// pays out.
class CoinAnimation {
 public:
  static inline int LevelCash = 0;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CoinAnimation", [] { LevelCash = 0; }};
};
