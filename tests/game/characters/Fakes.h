#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/IAction.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"

// Stand-ins for the runner parts other work provides.

// A path ride: only records whether it runs.
struct FakePathAction : engine::Behaviour, Kvh::Core::IAction {
  bool running = false;
  int starts = 0;
  Kvh::Core::ActionType Type() const override { return Kvh::Core::ActionType::PathFollowMovement; }
  bool Activated() const override { return running; }
  void StartAction() override {
    running = true;
    ++starts;
  }
  void CancelAction() override { running = false; }
};

// Stage tracking with a stage set by the test.
struct FakePassableHandler : engine::Behaviour, Kvh::Entity::Passables::ICharacterPassableHandler {
  int stage = 0;
  int StageIndex() const override { return stage; }
};

// A skin model's animator with the parameters the runner parts drive.
inline engine::Animator* AddSkinAnimator(engine::GameObject* runner) {
  using T = engine::AnimatorControllerParameterType;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Speed", T::Float}, {"Dance", T::Int}, {"GetHit", T::Trigger}, {"Climb", T::Bool}};
  engine::AnimatorControllerLayer base;
  engine::AnimatorState idle;
  idle.name = "Idle";
  base.states.push_back(idle);
  controller->layers.push_back(base);
  auto* model = engine::GameObject::Create("model", runner->transform());
  auto* animator = model->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}
