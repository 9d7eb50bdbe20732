#pragma once
#include "engine/core/Behaviour.h"

// Per-level timers and counters of the player for the analytics events.
// Only the playing flag set at level start is here so far.
class PlayerGAHandler : public engine::Behaviour {
 public:
  static inline bool playable = false;
};
