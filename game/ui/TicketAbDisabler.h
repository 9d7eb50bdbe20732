#pragma once
#include "engine/core/Behaviour.h"

// A ticket element: hidden outside ticket mode.
class TicketAbDisabler : public engine::Behaviour {
 protected:
  void Start() override;
};
