#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// A decoration that goes away, or moves, once the publisher's SDK is ready.
class CastleThemeObjectRemover : public engine::Behaviour {
 public:
  bool destroy = true;
  glm::vec3 refPosition{0.f};

 protected:
  void Start() override;

 private:
  engine::Routine WaitForSdk();
};
