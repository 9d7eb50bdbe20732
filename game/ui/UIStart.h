#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The start screen. So far only the rainbow event the block spawner listens
// to (nothing in the game raises it; scene data may); the screen comes with
// the menus work.
class UIStart : public engine::Behaviour {
 public:
  static inline engine::Event<> OnRainbow;
};
