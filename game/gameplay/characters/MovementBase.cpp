/*
 * Starts the smoothing from a zero vector and the object's current rotation, and finds the
 * animation controller on the same object.
 */
#include "game/gameplay/characters/MovementBase.h"

#include "game/gameplay/characters/AnimationController.h"

namespace Kvh::Actions::Movement {

void MovementBase::Awake() {
  transformInterpolater.oldVector = glm::vec3(0.f);
  transformInterpolater.oldQuaternion = transform()->rotation();
  _animationController = GetComponent<Controllers::Playables::AnimationController>();
}

}  // namespace Kvh::Actions::Movement
