/*
 * Switches a runner between walking and standing by passing action types to its scheduler.
 * Playable opens the class-wide gate and starts free movement; the podium event ends in Stop,
 * which removes the losing AIs and halts the others after a short wait. The podium subscription
 * lasts from Awake to OnDestroy, so Stop can also reach a disabled runner, while Playable is heard
 * only when enabled.
 */
#include "game/gameplay/characters/ActionController.h"

#include "engine/physics/CharacterController.h"
#include "game/core/GameManager.h"
#include "game/core/IAction.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/results/StandingHolder.h"

namespace Kvh::Controllers::Playables {

namespace {
using Entity::Environment::LevelEnd::StandingHolder;
}  // namespace

void ActionController::Awake() {
  StandingHolder::OnStandigeActivated.Add(this, &ActionController::Stop);
}

void ActionController::OnDestroy() { StandingHolder::OnStandigeActivated.Remove(this, &ActionController::Stop); }

void ActionController::OnEnable() { Core::GameManager::Playable.Add(this, &ActionController::OnGameFlowChange); }

void ActionController::OnDisable() { Core::GameManager::Playable.Remove(this, &ActionController::OnGameFlowChange); }

void ActionController::Start() { LookUpScheduler(); }

void ActionController::LookUpScheduler() { actionSchduler = GetComponent<Core::IActionHandler>(); }

void ActionController::StartAction(Core::ActionType type) {
  if (!active) return;
  if (!actionSchduler) LookUpScheduler();
  auto* scheduler = actionSchduler.get();
  if (!scheduler) return;
  // A type the runner lacks is reported by the scheduler; nothing changes.
  if (Core::IAction* action = scheduler->GetActionByType(type)) scheduler->StartAction(action);
}

void ActionController::CancellAllActions() {
  if (!actionSchduler) LookUpScheduler();
  if (auto* scheduler = actionSchduler.get()) scheduler->CancelCurrentAction();
}

void ActionController::StopAllActions(bool activeValue) {
  // The gate is set first, so with false nothing can start an action again while the runners are
  // being cancelled.
  active = activeValue;
  for (ActionController* controller : engine::FindObjectsOfType<ActionController>()) {
    auto* scheduler = controller->actionSchduler.get();
    // A runner whose scheduler has not been looked up yet is passed over, and its character
    // controller stays as it is.
    if (!scheduler) continue;
    scheduler->CancelCurrentAction();
    if (auto* cc = controller->GetComponent<engine::CharacterController>()) cc->SetEnabled(false);
  }
}

void ActionController::Stop(bool playerWon, engine::Transform* winner) {
  const bool isPlayer = GetComponent<Actions::Movement::PlayerMovement>() != nullptr;
  if (!isPlayer && winner != transform()) {
    gameObject()->SetActive(false);
    return;
  }
  if (!gameObject()->activeInHierarchy() || !enabled()) return;
  // A player who lost stops without the delay; a winning player or the winning AI gets 0.65
  // seconds more before its action is cancelled.
  StartRoutine(StopAfter(isPlayer && !playerWon ? 0.f : 0.65f));
}

engine::Routine ActionController::StopAfter(float seconds) {
  co_await engine::Wait(seconds);
  CancellAllActions();
}

void ActionController::OnGameFlowChange() {
  // StartAction returns early while the gate is shut, so it has to be opened first.
  active = true;
  StartAction(Core::ActionType::FreeMovement);
}

}  // namespace Kvh::Controllers::Playables
