#pragma once
#include <chrono>

namespace engine {

// The calendar clock (UTC now) that game code reads for dates: daily rewards,
// timers that run while the game is closed. Tests pin or move it; it is
// independent of game time and real (frame) time. Safe to read from any thread.
class WallClock {
 public:
  using time_point = std::chrono::system_clock::time_point;
  using duration = std::chrono::system_clock::duration;

  static time_point UtcNow();
  // Pins the clock at t until UseSystem.
  static void Set(time_point t);
  // Moves the clock: a pinned clock stays pinned at the new time; the system
  // clock gains a standing offset.
  static void Advance(duration d);
  // Back to the system clock, no offset.
  static void UseSystem();
};

}  // namespace engine
