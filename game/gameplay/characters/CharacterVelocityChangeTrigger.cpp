/*
 * Adds an impact in each stay callback to the movement component on the touching collider's own
 * object, and resets it when that collider leaves. Colliders whose object has no such component
 * are passed over.
 */
#include "game/gameplay/characters/CharacterVelocityChangeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"

namespace {
constexpr float kPlainPush = 3.f;
}

void CharacterVelocityChangeTrigger::OnTriggerStay(engine::Collider& other) {
  if (auto* movement = other.GetComponent<Kvh::Actions::Movement::CharacterControllerMovementBase>())
    movement->AddImpact(-transform()->forward(), isVertical ? speed : kPlainPush, true);
}

void CharacterVelocityChangeTrigger::OnTriggerExit(engine::Collider& other) {
  if (auto* movement = other.GetComponent<Kvh::Actions::Movement::CharacterControllerMovementBase>())
    movement->ResetImpact();
}
