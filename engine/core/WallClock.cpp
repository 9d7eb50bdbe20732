/*
 * Gives the pinned time if there is one, otherwise the system clock plus an offset, with each
 * access to this shared state under one mutex. Set and UseSystem both clear the offset, so an
 * earlier Advance does not carry over.
 */
#include "engine/core/WallClock.h"

#include <mutex>
#include <optional>

namespace engine {
namespace {
struct ClockState {
  std::mutex mutex;
  std::optional<WallClock::time_point> pinned;
  WallClock::duration offset{0};
};

ClockState& State() {
  // Built on first use, which C++ guarantees happens once even with several threads.
  static ClockState state;
  return state;
}
}  // namespace

WallClock::time_point WallClock::UtcNow() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.pinned) return *s.pinned;
  return std::chrono::system_clock::now() + s.offset;
}

void WallClock::Set(time_point t) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.pinned = t;
  s.offset = duration{0};
}

void WallClock::Advance(duration d) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.pinned) {
    *s.pinned += d;
  } else {
    s.offset += d;
  }
}

void WallClock::UseSystem() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.pinned.reset();
  s.offset = duration{0};
}

}  // namespace engine
