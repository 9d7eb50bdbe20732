/*
 * Carries a runner along a spline by adding up a distance each frame and placing the object at
 * that distance. SetPath must come before StartAction, because the kind it stores selects the
 * animation, the speed and the extra ladder components. StartAction switches the character
 * controller off, Update advances until the end or a given-up climb raises OnPathFinished, and
 * CancelAction switches the controller on again. Ladders and zip lines also wait for an
 * animation's end, tracked by the awaiting flags.
 */
#include "game/gameplay/characters/PathMovementBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/KvhVib.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/IGravityHolder.h"

namespace Kvh::Actions::Movement {

namespace {
// The trampoline divisor never drops below this: at exactly one unit below
// the start height (or with no height factor) it would be zero.
constexpr float kMinHeightDivisor = 1e-3f;
constexpr float kClimbAbortDistance = 0.1f;
// A ladder speed of exactly this value means hold still. Update compares for equality, so
// ProcessInput has to produce this same float to stop the climber.
constexpr float kHeldLadderSpeed = 0.1f;
// The climber stops this close (in height) to a marked stop point.
constexpr float kStopPointHeight = 3.f;
constexpr float kZeroSqr = 1e-10f;
}  // namespace

void PathMovementBase::Awake() {
  MovementBase::Awake();
  movementToDisable = GetComponent<engine::CharacterController>();
  gravityHolder = GetComponent<IGravityHolder>();
  if (auto* t = trail.get()) t->SetEnabled(false);
}

void PathMovementBase::SetPath(engine::SplineComputer* path, PathMovementType type) {
  pathCreator = path;
  pathType = type;
}

// CancelAction destroys the carried object, so it belongs to the ride from here on. Its parent and
// position are read before re-parenting changes them.
void PathMovementBase::SetToFollow(engine::Transform* object) {
  if (!object) return;
  toFollow = object;
  toFollowInitParent = object->parent();
  toFollowInitPos = object->position();
  object->SetParent(transform(), false);
  object->SetLocalPosition({0.f, 4.f, 0.f});
}

void PathMovementBase::StartAction() {
  distanceTravelled = 0.f;
  isPathFinished = false;
  isLadderStarted = false;
  // Set before PlayAnimation, which clears activated_ again for a zip line; in the other order the
  // runner would move off before the start animation ended.
  activated_ = true;
  riding_ = true;
  PlayAnimation(true);
  startHeight = transform()->position().y;
  DisableMovementComponents();
  if (auto* t = trail.get()) t->SetEnabled(true);
  if (auto* g = gravityHolder.get()) g->SetGravityToZero();
}

void PathMovementBase::CancelAction() {
  if (auto* carried = toFollow.get()) engine::Destroy(carried->gameObject());
  toFollow = nullptr;
  // Kept because riding_ is cleared before the animation is switched off. Without a ride
  // PlayAnimation must not run: it would turn the runner for a ladder or move it onto the path for
  // a zip line.
  const bool wasRiding = riding_;
  activated_ = false;
  riding_ = false;
  awaitingClimbEdge_ = false;
  awaitingZipLine_ = false;
  StopListeningForAnimationEnd();
  if (wasRiding) PlayAnimation(false);
  EnableMovementComponents();
  if (auto* t = trail.get()) t->SetEnabled(false);
  if (auto* g = gravityHolder.get()) g->SetGravityToZero();
  markedStopPoint = glm::vec3(0.f);
}

void PathMovementBase::DisableMovementComponents() {
  if (auto* cc = movementToDisable.get()) cc->SetEnabled(false);
  // The added collider doubles as the mark that a climb is already set up, so a repeated
  // StartAction adds no second pair.
  if (pathType != PathMovementType::Ladder || addedCollider) return;
  auto* rb = gameObject()->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  addedRB = rb;
  auto* box = gameObject()->AddComponent<engine::BoxCollider>();
  // The object's own up direction in its local space is (0, 1, 0), which raises the box centre by
  // one.
  box->SetCenter(box->center() + transform()->InverseTransformDirection(transform()->up()));
  box->SetIsTrigger(true);
  addedCollider = box;
}

void PathMovementBase::EnableMovementComponents() {
  if (auto* cc = movementToDisable.get()) cc->SetEnabled(true);
  if (auto* box = addedCollider.get()) engine::Destroy(box);
  if (auto* rb = addedRB.get()) engine::Destroy(rb);
  addedCollider = nullptr;
  addedRB = nullptr;
}

void PathMovementBase::PlayAnimation(bool start) {
  auto* animation = _animationController.get();
  auto call = [&](const char* parameter, bool value) {
    if (animation) animation->CallAnimation(parameter, value);
  };
  switch (pathType) {
    case PathMovementType::Tramboline:
      call("Fall", start);
      OnKindStarted(pathType, start);
      break;
    case PathMovementType::Slider:
      call("Slide", start);
      OnKindStarted(pathType, start);
      break;
    case PathMovementType::Ladder:
      call("Climb", start);
      // Nothing else clears the edge climb: left set, the next ladder given
      // up would play it.
      if (!start) call("ClimbEdge", false);
      transform()->SetRotation(engine::LookRotation(engine::Vec3Forward()));
      break;
    case PathMovementType::ZipLine:
      call("Hanging", start);
      if (start) {
        transform()->SetRotation(engine::Euler(0.f, 0.f, 1.f));
        call("StartHanging", true);
      }
      OnKindStarted(pathType, start);
      // The runner hangs still until the start animation "ClimbZipLine" ends.
      activated_ = false;
      PlaceOnPath();
      if (start) {
        awaitingZipLine_ = true;
        ListenForAnimationEnd();
      }
      break;
    case PathMovementType::Lift:
    case PathMovementType::Bonus:
      break;
  }
}

void PathMovementBase::PlaceOnPath() {
  auto* path = pathCreator.get();
  if (!path) return;
  transform()->SetPosition(path->GetPointAtDistance(distanceTravelled, endPathInstruction) + offset);
  transform()->SetRotation(path->GetRotationAtDistance(distanceTravelled, endPathInstruction));
}

// Lift, bonus and zip line have no speed of their own and go on from the last finalSpeed. The
// clamp holds for every kind, but ladder input is applied after it, in Update, so a climber can go
// slower than minSpeed or downwards.
float PathMovementBase::KindSpeed() const {
  float base = finalSpeed;
  switch (pathType) {
    case PathMovementType::Tramboline: base = maxSpeed; break;
    case PathMovementType::Slider: base = sliderSpeed; break;
    case PathMovementType::Ladder: base = ladderSpeed; break;
    default: break;
  }
  if (pathType == PathMovementType::Tramboline) {
    // The runner slows while rising. With heightFactor 1.75 and a multiplier of 1, rise is 1 at
    // the start height, the divisor about 0.76, and the clamp holds the speed to maxSpeed; 6 units
    // higher rise is 7, the divisor sqrt(7 / 1.75) = 2, and the base half of maxSpeed.
    const float rise = std::abs(transform()->position().y - startHeight + 1.f);
    float divisor = std::sqrt(rise / heightFactor);
    // NaN (0 / 0) fails the test as well as values near zero.
    if (!(divisor >= kMinHeightDivisor)) divisor = kMinHeightDivisor;
    base /= divisor;
  }
  float speed = engine::Mathf::Clamp(base * speedMultiplier, minSpeed, maxSpeed);
  if (!std::isfinite(speed)) speed = maxSpeed;
  return speed;
}

void PathMovementBase::Update() {
  auto* path = pathCreator.get();
  if (!activated_ || !path || isPathFinished) return;
  finalSpeed = KindSpeed();
  const bool ladder = pathType == PathMovementType::Ladder;
  if (ladder) ProcessInput();
  // The stop point blocks only upward motion: a speed below 0.1, negative ones included, skips the
  // test, so the climber can back away from the mark.
  const bool held = ladder && finalSpeed >= kHeldLadderSpeed && (finalSpeed == kHeldLadderSpeed || !CanMoveForward());
  if (!held) distanceTravelled += finalSpeed * engine::Time::deltaTime();
  if (canMove) transform()->SetPosition(path->GetPointAtDistance(distanceTravelled, endPathInstruction) + offset);
  if (canRotate) transform()->SetRotation(path->GetRotationAtDistance(distanceTravelled, endPathInstruction));
  if (distanceTravelled >= path->length() - pathFinishThreshold) PathFinished();
  if (ladder && !isPathFinished) {
    // A climb begins at distance 0, inside the abort zone, so coming below 0.1 counts only after
    // the climber has once passed the start threshold, 1 by default. Going below 0 aborts at once.
    if (distanceTravelled > ladderStartThreshold) isLadderStarted = true;
    if ((isLadderStarted && distanceTravelled < kClimbAbortDistance) || distanceTravelled < 0.f) OnPathAbort();
  }
}

bool PathMovementBase::CanMoveForward() const {
  if (engine::SqrMagnitude(markedStopPoint) < kZeroSqr) return true;
  return std::abs(transform()->position().y - markedStopPoint.y) >= kStopPointHeight;
}

// A ladder reports twice: first with isLadderFinish true, then from OnAnimationEnd with false once
// the edge climb has played. The wait is set up before the first report, so a listener that calls
// CancelAction in it clears the wait again.
void PathMovementBase::PathFinished() {
  isPathFinished = true;
  if (pathType == PathMovementType::Ladder) {
    if (auto* animation = _animationController.get()) {
      animation->CallAnimation("ClimbEdge", true);
      animation->CallAnimation("Climb", false);
    }
    awaitingClimbEdge_ = true;
    ListenForAnimationEnd();
    OnPathFinished(false, true);
  } else {
    OnPathFinished(false, false);
  }
}

void PathMovementBase::OnPathAbort() {
  if (auto* animation = _animationController.get()) animation->CallAnimation("Climb", false);
  OnPathFinished(true, false);
}

void PathMovementBase::ListenForAnimationEnd() {
  if (listeningAnimationEnd_) return;
  if (auto* animation = _animationController.get()) {
    animation->OnAnimationEnd.Add(this, &PathMovementBase::OnAnimationEnd);
    listeningAnimationEnd_ = true;
  }
}

void PathMovementBase::StopListeningForAnimationEnd() {
  if (!listeningAnimationEnd_) return;
  listeningAnimationEnd_ = false;
  if (auto* animation = _animationController.get())
    animation->OnAnimationEnd.Remove(this, &PathMovementBase::OnAnimationEnd);
}

void PathMovementBase::OnAnimationEnd(std::string state) {
  // Only the ride that asked for it, once.
  if (!riding_) return;
  if (state == "ClimbEdge" && awaitingClimbEdge_) {
    // Cleared before the move and the report, so a repeated end of the same state cannot lift the
    // runner a second time.
    awaitingClimbEdge_ = false;
    if (!awaitingZipLine_) StopListeningForAnimationEnd();
    transform()->SetPosition(transform()->position() + engine::Vec3Forward() + 2.f * engine::Vec3Up());
    OnPathFinished(false, false);
  } else if (state == "ClimbZipLine" && awaitingZipLine_) {
    awaitingZipLine_ = false;
    if (!awaitingClimbEdge_) StopListeningForAnimationEnd();
    activated_ = true;
  }
}

void PathMovementBase::MakeHaptic() const {
  if (pathType == PathMovementType::Tramboline)
    Utility::KvhVib::Vibrate(VibType::Heavy);
  else if (pathType == PathMovementType::Slider)
    Utility::KvhVib::Vibrate(VibType::Medium);
}

}  // namespace Kvh::Actions::Movement
