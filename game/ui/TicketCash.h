#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// The ticket counter: shows the balance every frame and pulses 1.3 s after
// it grows (a drop shows without a pulse).
class TicketCash : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _text;
  int tempTicketAmount = 0;
  glm::vec3 defaultScale{1.f};
  float scaleDuration = 0.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine ScaleUpDown(glm::vec3 target);
  // A gain during a running pulse restarts it instead of stacking a second.
  engine::RoutineHandle pulse_;
};
