/*
 * Keeps the list of gates handed over when an arena spawns and, on a win, walks it to send one
 * event per remaining gate and one with the totals. OnGateSpawned must have run before
 * OnLevelFinish, or the totals are 0. The listener survives scene loads while the gates may not,
 * so each is checked through its Ref before use.
 */
#include "game/monetization/analytics/MultiplierGateListener.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/ArenaElementSpawner.h"
#include "game/gameplay/world/Gate.h"
#include "game/gameplay/world/PlayerPassableHandler.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/results/WinLoseController.h"

using Kvh::Controllers::UI::WinLoseController;
using Kvh::Entity::Environment::ArenaElementSpawner;
using Kvh::Entity::Passables::PlayerPassableHandler;

void MultiplierGateListener::Start() {
  engine::DontDestroyOnLoad(gameObject());
  started_ = true;
  ArenaElementSpawner::GateSpawned.Add(this, &MultiplierGateListener::OnGateSpawned);
  PlayerPassableHandler::OnPlayerStageChange.Add(this, &MultiplierGateListener::OnPlayerStageChange);
  WinLoseController::OnLevelFinish.Add(this, &MultiplierGateListener::OnLevelFinish);
}

void MultiplierGateListener::OnDestroy() {
  // An object destroyed before its Start ran has subscribed to nothing.
  if (!started_) return;
  ArenaElementSpawner::GateSpawned.Remove(this, &MultiplierGateListener::OnGateSpawned);
  PlayerPassableHandler::OnPlayerStageChange.Remove(this, &MultiplierGateListener::OnPlayerStageChange);
  WinLoseController::OnLevelFinish.Remove(this, &MultiplierGateListener::OnLevelFinish);
}

void MultiplierGateListener::OnGateSpawned(const std::vector<engine::Ref<engine::GameObject>>& spawned) {
  gates = spawned;
}

void MultiplierGateListener::OnLevelFinish(bool won) {
  if (!won) return;
  const std::string level = std::to_string(Kvh::Save::SaveSystem::Level());
  int total = 0, taken = 0;
  for (const auto& object : gates) {
    // A gate gone with its scene has nothing left to report.
    Gate* gate = object ? object->GetComponent<Gate>() : nullptr;
    if (!gate) continue;
    // Counted after the check, so 6 spawned gates with 1 gone give 5 stage events and a total of
    // 5.
    ++total;
    if (gate->isTaken) ++taken;
    GAEventHandler::GateStageEvent(level, std::to_string(gate->gateStage), gate->isNegative ? "Negative" : "Positive",
                                   gate->isTaken ? "True" : "False");
  }
  GAEventHandler::GateLevelEvent(level, total, taken);
  // Emptied so that a second win without a new spawn does not report these gates again.
  gates.clear();
}
