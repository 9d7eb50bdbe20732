/*
 * Extends the base passable handling for AI runners by raising a class-wide event when one is
 * clear of a passable or a lift. The event carries the handler, so a listener shared by several
 * runners can tell whose exit it was.
 */
#include "game/gameplay/world/AIPassableHandler.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/world/IPassableTrigger.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableLadder.h"
#include "game/gameplay/world/PassableTrigger.h"

namespace Kvh::Entity::Passables {

namespace {
constexpr float kStepOffLift = 2.5f;
}

void AIPassableHandler::Awake() {
  CharacterPassableHandler::Awake();
  _movementBase = GetComponent<Actions::Movement::CharacterControllerMovementBase>();
}

void AIPassableHandler::OnExitPassable(IPassableTrigger* trigger) {
  CharacterPassableHandler::OnExitPassable(trigger);
  IPassable* p = trigger ? trigger->Passable() : nullptr;
  if (!p) return;
  auto* passableTrigger = dynamic_cast<PassableTrigger*>(trigger);
  const bool exit = passableTrigger && passableTrigger->isLadderExit;
  // A ladder counts as left only through a trigger marked isLadderExit; a trigger that is not a
  // PassableTrigger leaves exit false, so no event is raised.
  if (dynamic_cast<PassableLadder*>(p) && !exit) return;
  if (auto* bridge = dynamic_cast<PassableBridge*>(p); bridge && !bridge->willInformPlayer) return;
  OnPassableTriggerExit(this);
}

void AIPassableHandler::OnLiftPathFinished() {
  OnPassableTriggerExit(this);
  transform()->SetPosition(transform()->position() + glm::vec3(0.f, 0.f, kStepOffLift));
}

void AIPassableHandler::ChangeStage(IPassable* passable, int amount) {
  // Cleared before the base call so that the base runs with it false.
  _isPlayer = false;
  CharacterPassableHandler::ChangeStage(passable, amount);
  if (auto* movement = _movementBase.get()) movement->SetSpeedMultiplier(1.f);
}

}  // namespace Kvh::Entity::Passables
