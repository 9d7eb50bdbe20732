#pragma once
#include <glm/vec3.hpp>

namespace Kvh::Entity::Environment {

// An axis-aligned box in world space (authoring of block spots).
struct SpawnBounds {
  glm::vec3 min{0.f};
  glm::vec3 max{0.f};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

}  // namespace Kvh::Entity::Environment
