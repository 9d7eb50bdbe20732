#pragma once
#include <glm/vec3.hpp>

namespace Kvh::Actions::Movement {

// Something that can be pushed (knocks, push zones).
class IForcable {
 public:
  virtual ~IForcable() = default;
  virtual void AddImpact(glm::vec3 direction, float force, bool clamp) = 0;
};

}  // namespace Kvh::Actions::Movement
