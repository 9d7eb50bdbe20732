/*
 * Runs the current state and moves between states when registered conditions hold. Tick asks
 * GetTransition for the first match, hands its target to SetState and then ticks whichever state
 * is current, so a newly entered state is ticked in the same call. One Tick takes at most one
 * transition.
 */
#include "game/core/StateMachine.h"

#include "engine/core/Log.h"

namespace Kvh::States {

void StateMachine::AddTransition(const StatePtr& from, const StatePtr& to, std::function<bool()> condition) {
  if (!from || !to) {
    engine::Log::Error("StateMachine " + name + ": a transition needs both states");
    return;
  }
  // Keyed by the object's dynamic class, not by IState.
  _transitions[std::type_index(typeid(*from))].emplace_back(to, std::move(condition));
}

void StateMachine::AddAnyTransition(const StatePtr& to, std::function<bool()> condition) {
  if (!to) {
    engine::Log::Error("StateMachine " + name + ": a transition needs a target state");
    return;
  }
  _anyTransitions.emplace_back(to, std::move(condition));
}

void StateMachine::SetState(const StatePtr& state) {
  if (!state) {
    engine::Log::Error("StateMachine " + name + ": SetState without a state");
    return;
  }
  // Re-entering the current state runs its OnExit and OnEnter only if the state permits it.
  if (state == _currentState && !state->canTransitionItSelf()) return;
  if (_currentState) _currentState->OnExit();
  _currentState = state;
  auto it = _transitions.find(std::type_index(typeid(*state)));
  _currentTransitions = it != _transitions.end() ? &it->second : &_emptyTransitions;
  // Called last, so a SetState made from inside OnEnter finds the machine consistent and its
  // result is not overwritten.
  _currentState->OnEnter();
}

void StateMachine::Tick() {
  if (!_currentState) {
    engine::Log::Error("StateMachine " + name + ": Tick before a state was set");
    return;
  }
  if (const auto* t = GetTransition()) {
    // Copied: the target must stay alive through SetState.
    StatePtr to = t->To();
    SetState(to);
  }
  _currentState->Tick();
}

bool StateMachine::Takes(const Transitions::Transition& t) const {
  // An empty condition never fires. The condition runs before the target is compared, so it is
  // evaluated even when the move is then refused.
  return t.Condition() && t.Condition()() && (t.To() != _currentState || t.To()->canTransitionItSelf());
}

const Transitions::Transition* StateMachine::GetTransition() const {
  for (const auto& t : _anyTransitions)
    if (Takes(t)) return &t;
  for (const auto& t : *_currentTransitions)
    if (Takes(t)) return &t;
  return nullptr;
}

}  // namespace Kvh::States
