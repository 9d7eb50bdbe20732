/*
 * Asks the parent bridge about each runner inside the trigger and, on a colour match, stops that
 * runner's collider from hitting the stopping collider and tints the gate and ropes.
 */
#include "game/gameplay/world/PassableMovingBridgeEnterGate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/CollisionIgnoreSetter.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/PassableColorChanger.h"
#include "game/gameplay/world/PassableMovingBridge.h"

using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Entity::Passables::PassableColorChanger;
using Kvh::Entity::Passables::PassableMovingBridge;

void PassableMovingBridgeEnterGate::Awake() {
  movingBridge = GetComponentInParent<PassableMovingBridge>();
  // A gate that is already assigned is kept; only an empty reference is looked up below this
  // object.
  if (!passableGate) passableGate = GetComponentInChildren<PassableColorChanger>(true);
}

// Testing on stay rather than on entry lets in a runner who was already waiting when the bridge
// turned to their colour.
void PassableMovingBridgeEnterGate::OnTriggerStay(engine::Collider& other) {
  auto* handler = other.GetComponent<CharacterPassableHandler>();
  auto* bridge = movingBridge.get();
  if (!handler || !bridge || !bridge->OnCharacterEnterRequest(handler)) return;
  Kvh::Utility::CollisionIgnoreSetter::SetCollisionIgnore(&other, stoppingCollider.get(), true);
  if (auto* gate = passableGate.get()) gate->ChangeColor(handler->color);
  if (auto* r = ropes.get()) r->ChangeColor(handler->color);
}
