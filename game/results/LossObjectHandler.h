#pragma once
#include "game/results/EndingObjectHandler.h"

// The lost-level result panel: below the podium it adds the player's row.
class LossObjectHandler : public EndingObjectHandler {
 protected:
  bool AddsOwnRow() const override { return true; }
};
