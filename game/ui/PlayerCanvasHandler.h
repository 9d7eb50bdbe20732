#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A runner's name tag. So far only the nickname the standings read; the tag
// itself comes with the in-race screen work.
class PlayerCanvasHandler : public engine::Behaviour {
 public:
  std::string Nick;
};
