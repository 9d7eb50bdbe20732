#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Kvh::Controllers::UI {

// The one place where a level's result is decided and announced.
// Only the finish event that the game flow listens to is here so far.
class WinLoseController : public engine::Behaviour {
 public:
  // Raised once per level end with the won flag.
  static inline engine::Event<bool> OnLevelFinish;
};

}  // namespace Kvh::Controllers::UI
