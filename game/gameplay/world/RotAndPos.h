#pragma once
#include <glm/vec3.hpp>

namespace Kvh::Entity::Environment {

// One stored spot while an area sorts and splits its spots.
struct RotAndPos {
  glm::vec3 rotation{0.f};
  glm::vec3 position{0.f};
};

}  // namespace Kvh::Entity::Environment
