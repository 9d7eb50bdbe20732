#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

// Pins its object's local position after every frame's updates.
class PathLocalPositionSetterFixed : public engine::Behaviour {
 public:
  glm::vec3 setTo{0.f};

 protected:
  void LateUpdate() override;
};
