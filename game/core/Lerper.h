#pragma once
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"

namespace engine {
class Behaviour;
class Material;
class Transform;
}  // namespace engine

namespace Kvh::Utility {

// Timed moves, turns and fades run frame by frame as a routine on the given
// component: the first frame applies the start value, the frame after the
// progress reaches 1 snaps to the target. The routine stops with the
// component's object; the target then stays where the last step left it.
class Lerper {
 public:
  static void LocalRotationLerp(engine::Behaviour* toLerp, glm::quat targetLocalRot, float duration);
  static void WorldRotationLerp(engine::Behaviour* toLerp, glm::quat target, float duration);
  // Fades the material's "_BaseColor" from a to b; nothing at all unless
  // toLerp is active and enabled.
  static void ColorChange(engine::Behaviour* toLerp, std::shared_ptr<engine::Material> mat, engine::Color a, engine::Color b,
                          float duration);
  // Re-parents toLerp's transform to `parent` (keeping its world position)
  // and glides it to the parent's origin.
  static void LocalPositionLerp(engine::Behaviour* toLerp, engine::Transform* parent, float duration);

  // Progress after one frame of `dt`; a duration of 0 or less completes at
  // once (no division by zero, no NaN).
  static float Advance(float percent, float dt, float duration);
};

}  // namespace Kvh::Utility
