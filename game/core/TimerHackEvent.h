#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// Lets a debug control move the limited offer's timer.
class TimerHackEvent {
 public:
  static inline engine::Event<int> Timer;

  // Raises Timer with i when anyone listens.
  static void Invoke(int i);
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.TimerHackEvent", [] { Timer.Clear(); }};
};
