#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/IState.h"
#include "game/core/Transition.h"

namespace Kvh::States {

// A small state machine. Transitions are registered per state class, not
// per state object: two states of one class share one list. Each Tick takes
// the first transition whose condition holds (any-state transitions first,
// then those of the current state's class, each in insertion order), then
// ticks the current state. The machine keeps its states alive.
class StateMachine {
 public:
  using StatePtr = std::shared_ptr<IState>;

  explicit StateMachine(std::string name) : name(std::move(name)) {}

  void AddTransition(const StatePtr& from, const StatePtr& to, std::function<bool()> condition);
  void AddAnyTransition(const StatePtr& to, std::function<bool()> condition);
  // Also sets the first state. A null state is logged and ignored.
  void SetState(const StatePtr& state);
  // Before a state was set this logs and does nothing.
  void Tick();

  const StatePtr& currentState() const { return _currentState; }

  std::string name;

 private:
  using TransitionList = std::vector<Transitions::Transition>;

  const Transitions::Transition* GetTransition() const;
  bool Takes(const Transitions::Transition& t) const;

  StatePtr _currentState;
  // Node-based, so _currentTransitions stays valid while lists are added.
  std::unordered_map<std::type_index, TransitionList> _transitions;
  // The current state's class list as it was when the state was set; a list
  // created later for that class is seen from the next SetState on.
  const TransitionList* _currentTransitions = &_emptyTransitions;
  TransitionList _anyTransitions;

  static inline const TransitionList _emptyTransitions{};
};

}  // namespace Kvh::States
