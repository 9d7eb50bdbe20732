#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

// The persistent font manager. So far it only raises the readiness flag the
// boot waits for; the fonts per language come with the fonts work.
class FontManagerBuiltIn : public engine::Behaviour {
 public:
  // True once the localization system is initialised (before any font is
  // loaded); never reset to false during a run.
  static inline bool IsInitialized = false;

 protected:
  void Start() override;

 private:
  engine::Routine Initialise();
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.FontManagerBuiltIn", [] { IsInitialized = false; }};
};
