#pragma once
#include "engine/core/Behaviour.h"

// The snow ball a runner rolls in the snow race. So far only the movement
// report it takes every frame; the ball itself comes with the snow race.
class SnowBall : public engine::Behaviour {
 public:
  bool isMoving = false;
  bool isInBridge = false;

  void Moving(bool moving, bool inBridge) {
    isMoving = moving;
    isInBridge = inBridge;
  }
};
