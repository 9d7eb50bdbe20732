#pragma once
#include "engine/core/Behaviour.h"

// A bundle card's ticket line: hidden outside ticket mode.
class TicketInBundleDisabler : public engine::Behaviour {
 protected:
  void Start() override;
};
