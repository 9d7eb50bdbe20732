#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Stands in for a screen that has no content yet: a frame after it is
// shown it hands on the way the screen's own last control will, so the
// flow from the end screen to the next level stays whole.
class ScreenHandOn : public engine::Behaviour {
 public:
  enum class Kind {
    PreBonus,      // on to the skin progress screen
    Chest,         // on to the next level
    SkinProgress,  // on to the next level
  };
  Kind kind = Kind::SkinProgress;
  // Times this screen handed on (tests and the autoplay watch it).
  int handedOn = 0;

 protected:
  void OnEnable() override;

 private:
  engine::Routine HandOn();
};
