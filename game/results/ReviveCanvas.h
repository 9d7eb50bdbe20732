#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// The revive screen. So far only its class-wide events; the screen itself
// comes with the results work.
class ReviveCanvas : public engine::Behaviour {
 public:
  // True after a successful revive, false when the player declines.
  static inline engine::Event<bool> OnReviveChoice;
  // The revive screen closes onto the standings.
  static inline engine::Event<> OpenStandings;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ReviveCanvas", [] {
    OnReviveChoice.Clear();
    OpenStandings.Clear();
  }};
};
