#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A pivot on every castle. While the selected castle fills it takes the
// game camera from the follow rig, brings it to a viewing point, tilts it
// and spins around the castle; when the fill is done the pivot turns back.
// The camera is handed back to the rig when the pivot goes away, so
// respawning castles never takes the camera with them.
class CastleCameraHolder : public engine::Behaviour {
 public:
  // The camera's viewing point in the pivot's space.
  glm::vec3 targetPosition{0.f, 12.f, -30.f};
  // Degrees per frame the pivot turns while filling.
  glm::vec3 rotate{0.f, -1.f, 0.f};
  // Frames of the approach, the turn back and the capsule flight (> 0).
  int pathFrame = 60;
  int pathFrameRot = 120;
  int capsuleFrame = 60;
  // Share of the remaining tilt taken per frame, 0..1.
  float cameraRotationSpeed = 0.05f;

  engine::Ref<engine::Transform> camera;
  glm::quat startRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 cameraStartRotation{0.f};
  glm::vec3 capsuleCameraStartRotation{118.f, 0.f, 0.f};
  int activeFrame = 0;
  int activeFrameRot = 0;
  int capsuleActiveFrame = 0;
  bool _pathDone = false;
  bool _reachedTarget = false;
  bool _rotationDone = false;
  bool targetCapsule = false;
  engine::Ref<engine::Transform> targetCapsulePosition;
  int doubleTapCount = 1;

  // The castle's fill run starts: take the camera over.
  void CastlePathDone();
  void RvDone(bool doubled);
  // The castle's fill run is over: turn the pivot back.
  void CastleFillDone();
  // A double tap: spin faster (-3.5 degrees per frame from the first on).
  void RotateSpeed();
  // Flies the camera into a reward capsule.
  void GoCapsule(engine::Transform* target);

  // Gives the camera back to where it hung before the take-over, with the
  // follow as it was; nothing when this pivot does not hold it.
  void HandBackCamera();
  // True while the camera hangs under this pivot.
  bool HoldsCamera() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Where the camera hung before the take-over, to hand it back.
  engine::Ref<engine::Transform> cameraHome_;
  bool followWas_ = false;
  bool started_ = false;
  void TakeFollow(bool on);
};
