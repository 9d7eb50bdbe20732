#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// Small helpers shared by the stand-ins.
namespace platform::detail {

// Registers the platform frame system and the engine-shutdown reset the first
// time the platform is used in a run (static libraries drop static
// initialisers, and a new run starts without them).
void EnsureHooked();

// "a, b,,c" -> {"a", "b", "c"}: blanks trimmed, empty items dropped.
std::vector<std::string> SplitList(std::string_view commaList);

// A callback that may belong to an engine object; it is skipped once that
// object has been freed.
struct Listener {
  std::function<void()> fn;
  bool owned = false;
  std::shared_ptr<engine::detail::Life> owner;

  bool Alive() const { return !owned || (owner && owner->object); }
};
Listener MakeListener(std::function<void()> fn, const engine::Object* owner);

// Runs a callback handed in by game code; an exception is logged, never
// passed on into the stand-in.
void CallSafely(const char* what, const std::function<void()>& fn);

}  // namespace platform::detail
