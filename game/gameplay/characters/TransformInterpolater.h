#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Kvh::DataHolders {

// Smoothing coefficients and the values smoothed from, set per component.
struct TransformInterpolater {
  float vectorLerpCoefficient = 0.f;
  glm::vec3 oldVector{0.f};
  float quaternionLerpCoefficient = 0.f;
  glm::quat oldQuaternion{1.f, 0.f, 0.f, 0.f};
};

}  // namespace Kvh::DataHolders
