#pragma once

namespace Kvh::States {

// One state of a StateMachine.
class IState {
 public:
  virtual ~IState() = default;
  // A transition whose target is the current state may re-enter it.
  virtual bool canTransitionItSelf() const = 0;
  virtual void SetCanTransitionItSelf(bool v) = 0;
  virtual void Tick() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
};

}  // namespace Kvh::States
