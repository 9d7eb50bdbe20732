#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Behaviour;
}

namespace Kvh::Utility {

class Slerper {
 public:
  // Moves toSlerp's transform along an arc to a local position. The arc's
  // centre is dir + (target - start) * 0.5; with `quadrartic` the progress is
  // raised to the fourth power (slow start, fast finish).
  static void LocalSlerp(engine::Behaviour* toSlerp, glm::vec3 targetLocalPos, float duration, glm::vec3 dir,
                         bool quadrartic);
};

}  // namespace Kvh::Utility
