#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

// The kind of level being played; set by the pre-bonus screen.
enum class GameState { Normal = 0, Bonus = 1, Boss = 2 };

class GameStateHandler : public engine::Behaviour {
 public:
  static inline ::GameState GameState = ::GameState::Normal;

 protected:
  // A scene started without the boot scene (no game manager) plays as Boss.
  void Awake() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.GameStateHandler", [] { GameState = ::GameState::Normal; }};
};
