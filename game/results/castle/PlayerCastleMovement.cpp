/*
 * Moves the player on the castle map from the joystick and turns it towards its step. The animator
 * is awaited in a routine, as it may not exist yet at Start.
 */
#include "game/results/castle/PlayerCastleMovement.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/ui/Joystick.h"
#include "game/gameplay/characters/AnimationController.h"

void PlayerCastleMovement::Start() {
  joystick = engine::FindObjectOfType<engine::Joystick>(true);
  StartRoutine(WaitForAnimator());
}

engine::Routine PlayerCastleMovement::WaitForAnimator() {
  co_await engine::WaitUntil([this] { return GetComponentInChildren<engine::Animator>(true) != nullptr; });
  // Looked up again because the wait only tells that an animator exists. A controller that is
  // already set is kept.
  animator = GetComponentInChildren<engine::Animator>(true);
  if (!animationController) animationController = GetComponent<Kvh::Controllers::Playables::AnimationController>();
  if (auto* a = animationController.get()) a->SetAnimator(animator.get());
}

void PlayerCastleMovement::CalculateMovement() {
  // Without a joystick the player stands.
  auto* stick = joystick.get();
  if (!stick) return;
  MoveTo(glm::vec3(stick->Horizontal(), 0.f, stick->Vertical()));
}

void PlayerCastleMovement::Rotate(glm::vec3 step) {
  // Height is dropped so that the player turns about the vertical axis without tilting.
  const glm::quat target = engine::LookRotation(glm::vec3(step.x, 0.f, step.z));
  const float c = std::clamp(transformInterpolater.quaternionLerpCoefficient, 0.f, 1.f);
  const glm::quat next = engine::QuatLerp(transformInterpolater.oldQuaternion, target, c);
  // Stored before SetRotation overwrites it, so the next blend starts from the rotation held
  // before this step. A coefficient of 1 gives the target at once.
  transformInterpolater.oldQuaternion = transform()->rotation();
  transform()->SetRotation(next);
}
