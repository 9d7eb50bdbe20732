#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/IState.h"

namespace Kvh::Utility {
class ITargetHolder;
}

namespace Kvh::States {

// Common base of the AI runner's states: the runner's transform and its
// target holder (the AI brain that owns the states, so it outlives them).
class StateBase : public IState {
 public:
  StateBase(engine::Transform* transform, Utility::ITargetHolder* targetHolder)
      : transform(transform), targetHolder(targetHolder) {}

  void OnEnter() override { isActive = true; }
  void OnExit() override { isActive = false; }

  bool isActive = false;
  engine::Ref<engine::Transform> transform;
  Utility::ITargetHolder* targetHolder = nullptr;
};

}  // namespace Kvh::States
