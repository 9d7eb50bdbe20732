#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

// The root of an arena template; its stage areas are found below it. So far
// only the root the block spawner looks for; the arena comes with the arena
// work.
class Arena : public engine::Behaviour {
 public:
  glm::vec3 spawnPosition{0.f};
};
