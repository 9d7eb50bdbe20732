#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "game/gameplay/world/PassableBase.h"

namespace engine {
class Animator;
}
class PathFollower;

// A lift: a car on a path that carries runners up to a later area and
// comes back once they step off. Doors open and close with the ride.
class PassableLift : public Kvh::Entity::Passables::PassableBase {
 public:
  engine::Ref<engine::Animator> forwardDoorAnimator;
  engine::Ref<engine::Animator> backwardDoorAnimator;
  // The car.
  engine::Ref<PathFollower> pathFollower;
  // On while the car is away from its start / off once it reached the far end.
  std::vector<engine::Ref<engine::Collider>> colliderToEnableOnStart;
  std::vector<engine::Ref<engine::Collider>> colliderToDeactivateOnFinish;
  int stagePassAmount = 1;
  // The car reached the far end.
  engine::Event<> OnPathFinished;

  bool CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour, bool hasInteractedAlready,
                    int stageIndex) override;
  void SetOthers(engine::Color) override {}
  void PlayAnimation() override {}
  // The runner stepped out: the car goes back.
  void OnExitedTrigger(engine::Color colour) override;

 protected:
  void Awake() override;
  void FirstRun() override;
  void OnDestroy() override;

 private:
  void StartLift();
  void OnCarFinished(bool isReverse);
  static void SetObjectsActive(const std::vector<engine::Ref<engine::Collider>>& colliders, bool on);

  bool carSubscribed_ = false;
};
