#pragma once
#include "engine/core/Behaviour.h"

// Scenery of a rolling theme: hidden during a snow race that is not dressed
// in a theme.
class SnowThemeRemover : public engine::Behaviour {
 public:
  // The object stays in this snow race.
  static bool Kept(int snowRolling, int snowTheme) { return (snowRolling == 1 || snowRolling == 3) && snowTheme != 0; }

 protected:
  void Start() override;
};
