#pragma once
#include "engine/core/Event.h"

// Lets a debug control move the limited offer's timer.
class TimerHackEvent {
 public:
  static inline engine::Event<int> Timer;

  // Raises Timer with i when anyone listens.
  static void Invoke(int i);
};
