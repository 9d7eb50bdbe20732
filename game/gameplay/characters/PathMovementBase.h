#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"
#include "game/core/IAction.h"
#include "game/gameplay/characters/MovementBase.h"

namespace engine {
class BoxCollider;
class CharacterController;
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace engine
class IGravityHolder;

namespace Kvh::Actions::Movement {

// The path-following action: a runner on a trampoline, slide, ladder, lift,
// bonus path or zip line moves along the passable's spline instead of
// walking. The speed depends on the kind; ladders are climbed with the
// joystick (player) or by themselves (AI) and may be given up. The end, or
// a given-up climb, is reported with OnPathFinished.
class PathMovementBase : public MovementBase, public Core::IAction {
 public:
  enum class PathMovementType { Tramboline = 0, Slider = 1, Ladder = 2, Lift = 3, Bonus = 4, ZipLine = 5 };

  PathMovementType pathType = PathMovementType::Slider;
  engine::Ref<engine::SplineComputer> pathCreator;
  float distanceTravelled = 0.f;
  // Apply the path's positions / rotations.
  bool canMove = true;
  bool canRotate = false;
  // Added to every path position.
  glm::vec3 offset{0.f};
  bool isPathFinished = false;
  // Carried along the ride, with the parent and position it had before.
  engine::Ref<engine::Transform> toFollow;
  engine::Ref<engine::Transform> toFollowInitParent;
  glm::vec3 toFollowInitPos{0.f};
  engine::EndOfPathInstruction endPathInstruction = engine::EndOfPathInstruction::Stop;
  // The path ends this far before its length.
  float pathFinishThreshold = 0.5f;
  // (isAbort, isLadderFinish)
  engine::Event<bool, bool> OnPathFinished;
  engine::Ref<engine::TrailRenderer> trail;
  // This frame's speed along the path, units per second.
  float finalSpeed = 0.f;
  float minSpeed = 10.f;
  float startHeight = 0.f;
  // Trampoline speed divisor.
  float heightFactor = 1.75f;
  engine::Ref<engine::CharacterController> movementToDisable;
  engine::Ref<IGravityHolder> gravityHolder;
  float sliderSpeed = 20.f;
  float ladderSpeed = 1.f;
  // The climb must not pass this point; zero means none.
  glm::vec3 markedStopPoint{0.f};
  // Added during a ladder climb so the climber still touches triggers.
  engine::Ref<engine::Rigidbody> addedRB;
  engine::Ref<engine::BoxCollider> addedCollider;
  float ladderStartThreshold = 1.f;
  bool isLadderStarted = false;

  // ---- IAction ----
  Core::ActionType Type() const override { return Core::ActionType::PathFollowMovement; }
  bool Activated() const override { return activated_; }
  void StartAction() override;
  void CancelAction() override;

  // Between StartAction and CancelAction (a zip line rides only once its
  // start animation ended, but is riding all along).
  bool IsRiding() const { return riding_; }

  void SetPath(engine::SplineComputer* path, PathMovementType type);
  // Carries the object along: a child of the runner, 4 units up.
  void SetToFollow(engine::Transform* object);
  void SetOffset(glm::vec3 value) { offset = value; }
  void SetMarkedStopPoint(glm::vec3 point) { markedStopPoint = point; }
  // A climb may go on: no stop point, or 3 or more units above or below it.
  virtual bool CanMoveForward() const;
  void MakeHaptic() const;

 protected:
  PathMovementBase() = default;
  void Awake() override;
  void Update() override;

  // Ladders: turns this frame's speed by the climber's input.
  virtual void ProcessInput() = 0;
  virtual void PathFinished();
  // The kind's animation on (start) or off.
  void PlayAnimation(bool start);
  // The player's sounds and haptics for a kind starting or stopping.
  virtual void OnKindStarted(PathMovementType /*kind*/, bool /*start*/) {}

  bool activated_ = false;

 private:
  float KindSpeed() const;
  void DisableMovementComponents();
  void EnableMovementComponents();
  void OnPathAbort();
  void OnAnimationEnd(std::string state);
  void ListenForAnimationEnd();
  void StopListeningForAnimationEnd();
  void PlaceOnPath();

  bool riding_ = false;
  // A ladder finished: the edge climb's end lifts the runner once.
  bool awaitingClimbEdge_ = false;
  // A zip line waits for its start animation.
  bool awaitingZipLine_ = false;
  bool listeningAnimationEnd_ = false;
};

}  // namespace Kvh::Actions::Movement
