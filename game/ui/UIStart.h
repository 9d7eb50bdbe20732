#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// The start screen. So far only its class-wide events; the screen comes with
// the menus work.
class UIStart : public engine::Behaviour {
 public:
  // Nothing in the game raises it; scene data may. The block spawner listens.
  static inline engine::Event<> OnRainbow;
  // The start boost was earned (its rewarded video ended, or the start tap
  // with "StartWith25" set).
  static inline engine::Event<> OnBoost;
  // A mini-game boost of this many blocks.
  static inline engine::Event<int> OnMinigameBoost;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UIStart", [] {
    OnRainbow.Clear();
    OnBoost.Clear();
    OnMinigameBoost.Clear();
  }};
};
