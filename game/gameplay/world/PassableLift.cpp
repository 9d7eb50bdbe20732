/*
 * Runs the car, its doors and two groups of colliders from runners' touches and the car's finish
 * event. An accepted first touch starts the ride, OnCarFinished handles the arrival at either end,
 * and OnExitedTrigger starts the way back.
 */
#include "game/gameplay/world/PassableLift.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/world/Arena.h"

namespace {
// A runner must face into the car this squarely.
constexpr float kEnterCosine = 0.5f;
}  // namespace

void PassableLift::Awake() { actionType_ = Kvh::Core::ActionType::FreeMovement; }

void PassableLift::FirstRun() {
  SetObjectsActive(colliderToEnableOnStart, false);
  area_ = Arena::GetNext(ParentArea(), stagePassAmount);
  // The scene's value is copied to the base field that StagePassAmount reports, so it agrees with
  // the area chosen above.
  stagePassAmount_ = stagePassAmount;
  PassableBase::FirstRun();
}

// The car must not call a lift that is gone. The flag limits the removal to a handler that was
// really added.
void PassableLift::OnDestroy() {
  if (carSubscribed_)
    if (auto* car = pathFollower.get()) car->OnPathFinished.Remove(this, &PassableLift::OnCarFinished);
}

bool PassableLift::CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour,
                                bool hasInteractedAlready, int) {
  auto* ref = passRefference.get();
  const float dot = ref ? engine::Dot(forward, ref->forward()) : 0.f;
  // For unit vectors this means less than 60 degrees off the reference's forward. Without a
  // reference the value is 0 and nobody enters.
  if (dot > kEnterCosine) {
    ColliderIgnorer(runner, true);
    // A runner that has met this lift already gets the open collider but does not start another
    // ride.
    if (hasInteractedAlready) return false;
    if (auto* door = backwardDoorAnimator.get()) door->SetTrigger("Close");
    StartLift();
    if (auto* car = pathFollower.get()) car->GoReverse();
    SetObjectsActive(colliderToEnableOnStart, true);
    InvokeOnPassEvent(colour);
    return true;
  }
  if (isBonus) ColliderIgnorer(runner, true);
  return false;
}

void PassableLift::StartLift() {
  auto* car = pathFollower.get();
  if (!car) return;
  car->SetEnabled(true);
  // The car is enabled for each ride but the handler is added once; a second subscription would
  // run OnCarFinished twice for one arrival.
  if (carSubscribed_) return;
  car->OnPathFinished.Add(this, &PassableLift::OnCarFinished);
  carSubscribed_ = true;
}

void PassableLift::OnCarFinished(bool isReverse) {
  if (!isReverse) {
    OnPathFinished();
    if (auto* door = forwardDoorAnimator.get()) door->SetTrigger("Open");
    SetObjectsActive(colliderToDeactivateOnFinish, false);
  } else {
    if (auto* door = backwardDoorAnimator.get()) door->SetTrigger("Open");
    // Back at the start, these colliders go off again, the state FirstRun gave them, and the lift
    // can take the next runner.
    SetObjectsActive(colliderToEnableOnStart, false);
  }
}

// Undoes what the arrival at the far end did: the forward door closes and the finish colliders
// come back on.
void PassableLift::OnExitedTrigger(engine::Color) {
  if (auto* door = forwardDoorAnimator.get()) door->SetTrigger("Close");
  if (auto* car = pathFollower.get()) car->GoReverse();
  SetObjectsActive(colliderToDeactivateOnFinish, true);
}

void PassableLift::SetObjectsActive(const std::vector<engine::Ref<engine::Collider>>& colliders, bool on) {
  // The whole game object is switched, so anything else on it goes on or off with the collider.
  for (auto& ref : colliders)
    if (auto* c = ref.get()) c->gameObject()->SetActive(on);
}
