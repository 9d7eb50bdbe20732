#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

// The timed chest's panel. So far only what the screen switcher reads and
// calls; the countdown and the claim come with the keys-and-chest work.
class ChestClaimCanvas : public engine::Behaviour {
 public:
  // The chest was claimed in this run.
  static inline bool claimed = false;
  // The countdown has run out.
  static inline bool readyForClaim = false;
  // Where the claim panel was brought up: "start" or "end".
  static inline std::string caller;

  // Last panel state set.
  int lastStatus = -1;

  // Stores the caller and the panel state (-1 hidden, 0 countdown, 1 claim).
  void SetCanvas(int status, const std::string& callerName);
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ChestClaimCanvas", [] {
    claimed = false;
    readyForClaim = false;
    caller.clear();
  }};
};
