#pragma once
#include <functional>

namespace engine {

// Class-wide state (registries, singletons, static events, caches) that
// belongs to one engine run. Declared beside the state: at namespace scope in
// the file that holds it, or, for state in a header, as a static inline
// member of its class, so every program that can touch the state has it:
//   static inline const engine::RunReset reset_{"game.Money", [] { Cash = 0; }};
// Every reset runs when the engine shuts down and before a run starts,
// whoever set the state and whether or not its owner's code ran. Unlike an
// Application::OnShutdown hook it never has to be registered again.
class RunReset {
 public:
  RunReset(const char* name, std::function<void()> reset);
  RunReset(const RunReset&) = delete;
  RunReset& operator=(const RunReset&) = delete;

  // Each reset touches only its own state, so their order does not matter.
  static void RunAll();
};

}  // namespace engine
