/*
 * Moves the game camera through a castle's fill as a small state machine driven by flags and
 * advanced one step per Update. CastlePathDone stores the camera's old parent and follow state,
 * hangs the camera under this pivot and starts the approach; reaching targetPosition starts the
 * tilt and spin, and CastleFillDone switches to the turn back. GoCapsule overrides these phases by
 * hanging the camera under another target. HandBackCamera undoes the take-over and clears the
 * flags and frame counters for the next run.
 */
#include "game/results/castle/CastleCameraHolder.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/results/castle/CastleDoubleTapListener.h"

namespace {
// The counters divide by the frame counts.
int Positive(int frames, const char* field, const std::string& owner) {
  if (frames > 0) return frames;
  // With 1 a phase still works in two updates: its factor is 0 in the first and 1 in the second.
  engine::Log::Error(owner + ": CastleCameraHolder." + field + " must be positive; using 1");
  return 1;
}
}  // namespace

void CastleCameraHolder::Start() {
  started_ = true;
  doubleTapCount = 1;
  CastleDoubleTapListener::onDoubleTap.Add(this, &CastleCameraHolder::RotateSpeed);
  startRotation = transform()->localRotation();
  // Assigned unconditionally, so a value set on the field before Start is replaced.
  capsuleCameraStartRotation = glm::vec3(118.f, 0.f, 0.f);
  pathFrame = Positive(pathFrame, "pathFrame", gameObject()->name());
  pathFrameRot = Positive(pathFrameRot, "pathFrameRot", gameObject()->name());
  capsuleFrame = Positive(capsuleFrame, "capsuleFrame", gameObject()->name());
}

void CastleCameraHolder::OnDestroy() {
  CastleDoubleTapListener::onDoubleTap.Remove(this, &CastleCameraHolder::RotateSpeed);
}

void CastleCameraHolder::CastlePathDone() {
  auto* anim = Kvh::Utility::CameraAnimation::animation.get();
  if (!anim) {
    engine::Log::Warning(gameObject()->name() + ": no game camera to take over");
    return;
  }
  engine::Transform* cam = anim->transform();
  // Only the first take-over records the home. On a repeated call the camera already hangs here,
  // and recording again would store the pivot as home and the switched-off follow as the state to
  // restore.
  if (!HoldsCamera()) {
    cameraHome_ = cam->parent();
    auto* follow = Kvh::Utility::CameraAnimation::_cameraFollow.get();
    followWas_ = follow && follow->canFollow;
  }
  camera = cam;
  // Read before the reparenting, so y and z are the angles under the old parent; only the tilt is
  // replaced, by 28 degrees.
  const glm::vec3 e = cam->localEulerAngles();
  cameraStartRotation = glm::vec3(28.f, e.y, e.z);
  TakeFollow(false);
  cam->SetParent(transform(), true);
  _pathDone = true;
  // _reachedTarget is left alone, so a second fill while the camera is still held goes straight on
  // spinning without a new approach.
  _rotationDone = false;
}

void CastleCameraHolder::RvDone(bool) { CastlePathDone(); }

void CastleCameraHolder::CastleFillDone() { _rotationDone = true; }

void CastleCameraHolder::RotateSpeed() {
  // The count starts at 1, so the first double tap gives 2 * -1.75 = -3.5, and the cap keeps later
  // ones at that speed.
  doubleTapCount = std::min(doubleTapCount + 1, 2);
  rotate.y = static_cast<float>(doubleTapCount) * -1.75f;
}

void CastleCameraHolder::GoCapsule(engine::Transform* target) {
  auto* cam = camera.get();
  if (!cam || !target) return;
  if (auto* box = cam->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  cam->SetParent(target, true);
  targetCapsulePosition = target;
  // From here HoldsCamera is false, as the parent is the target; this flag is what still lets
  // HandBackCamera act.
  targetCapsule = true;
}

bool CastleCameraHolder::HoldsCamera() const {
  auto* cam = camera.get();
  return cam && cam->parent() == transform();
}

void CastleCameraHolder::HandBackCamera() {
  auto* cam = camera.get();
  if (!cam || (!HoldsCamera() && !targetCapsule)) return;
  cam->SetParent(cameraHome_.get(), true);
  TakeFollow(followWas_);
  camera = nullptr;
  _pathDone = false;
  _reachedTarget = false;
  _rotationDone = false;
  targetCapsule = false;
  activeFrame = activeFrameRot = capsuleActiveFrame = 0;
}

void CastleCameraHolder::TakeFollow(bool on) {
  auto* follow = Kvh::Utility::CameraAnimation::_cameraFollow.get();
  if (!follow) follow = engine::FindObjectOfType<Kvh::Core::CameraFollow>();
  if (follow) follow->canFollow = on;
}

void CastleCameraHolder::Update() {
  auto* cam = camera.get();
  // Start must have run first: it captures the rotation to return to and makes the divisors below
  // positive.
  if (!_pathDone || !cam || !started_) return;
  if (targetCapsule) {
    const float f = static_cast<float>(capsuleActiveFrame) / static_cast<float>(capsuleFrame);
    cam->SetLocalPosition(engine::Lerp(cam->localPosition(), glm::vec3(0.f), engine::Mathf::Clamp01(f)));
    cam->SetLocalRotation(engine::QuatSlerp(cam->localRotation(), engine::Euler(capsuleCameraStartRotation), f));
    // The counter runs from 0 to capsuleFrame inclusive, so the factor reaches exactly 1 before
    // wrapping to 0. The blend starts from the current pose, so a factor of 0 after the wrap moves
    // nothing.
    capsuleActiveFrame = (capsuleActiveFrame + 1) % (capsuleFrame + 1);
    return;
  }
  if (_reachedTarget && !_rotationDone) {
    const glm::vec3 e = cam->localEulerAngles();
    // A share of what remains, so the tilt slows as it nears its goal: at 0.05 a gap of 20 degrees
    // shrinks to 19, then to 18.05.
    const float s = engine::Mathf::Clamp01(cameraRotationSpeed);
    cam->SetLocalEulerAngles({engine::Mathf::LerpAngle(e.x, cameraStartRotation.x, s),
                              engine::Mathf::LerpAngle(e.y, cameraStartRotation.y, s),
                              engine::Mathf::LerpAngle(e.z, cameraStartRotation.z, s)});
    transform()->Rotate(rotate);
    return;
  }
  // Reached once the fill is over. If CastleFillDone came during the approach, the approach still
  // finishes and the spin is skipped.
  if (_reachedTarget) {
    const float f = static_cast<float>(activeFrameRot) / static_cast<float>(pathFrameRot);
    transform()->SetLocalRotation(engine::QuatSlerp(transform()->localRotation(), startRotation, f));
    activeFrameRot = (activeFrameRot + 1) % (pathFrameRot + 1);
    return;
  }
  const float f = engine::Mathf::Clamp01(static_cast<float>(activeFrame) / static_cast<float>(pathFrame));
  cam->SetLocalPosition(engine::Lerp(cam->localPosition(), targetPosition, f));
  activeFrame = (activeFrame + 1) % (pathFrame + 1);
  // With pathFrame 60 the 61st update has factor 1 and lands on the target, so the approach ends
  // then at the latest.
  if (engine::Distance(cam->localPosition(), targetPosition) < 0.1f) _reachedTarget = true;
}
