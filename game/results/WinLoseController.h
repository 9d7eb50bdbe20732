#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Kvh::Controllers::UI {

// The one place where a level's result is decided and announced.
// Only the finish event that the game flow listens to, and the call that
// raises it, are here so far.
class WinLoseController : public engine::Behaviour {
 public:
  // Raised once per level end with the won flag.
  static inline engine::Event<bool> OnLevelFinish;

  // Ends the level. So far it only announces the result; the standings, the
  // SDK notice and the end screen come with the level-end work.
  static void OnLevelEnd(bool won) { OnLevelFinish(won); }
};

}  // namespace Kvh::Controllers::UI
