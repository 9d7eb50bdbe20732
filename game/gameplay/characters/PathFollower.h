#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"

// Moves its object (a lift car) along a path at `speed` units per second and
// reports each end it reaches; it turns back only while resting at an end.
class PathFollower : public engine::Behaviour {
 public:
  engine::Ref<engine::SplineComputer> pathCreator;
  engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
  float speed = 5.f;
  float distanceTravelled = 0.f;
  // (isReverse) the far end (false) or the start (true) was reached.
  engine::Event<bool> OnPathFinished;
  bool isPathFinished = false;
  bool isReverse = false;

  // Turns back; only while resting at an end.
  void GoReverse();
  // Distance = the object's sibling index x 3.
  void SetDistance();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPathChanged();
  bool subscribed_ = false;
};
