#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

// The straight-bridge look: one stretched piece grows along z with the
// number of steps placed, instead of the steps showing one by one.
class PlacerScaler : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Renderer>> allPlacer;
  engine::Ref<engine::Transform> straightPlacer;
  float maxSize = 1.f;
  // Fraction of the way to the target length covered each frame.
  float lerpSpeed = 0.1f;
  float size = 0.f;

 protected:
  void Start() override;
  void Update() override;
};
