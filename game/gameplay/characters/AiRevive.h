#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// On an AI runner's root: keeps a recent safe spot above ground and puts the
// fallen runner back there when asked (the snow race's AI revive).
class AiRevive : public engine::Behaviour {
 public:
  static constexpr float timeBetweenPositions = 3.f;
  // Raised after every AI revive.
  static inline engine::Event<> OnReturnFromAiRevive;

  // Restarts the safe-spot sampling; with changePos, `position` becomes the
  // safe spot.
  void SetHitData(glm::vec3 position, bool changePos);
  // Brings the runner back at its safe spot, 0.5 s later.
  void OnRvAccept();
};
