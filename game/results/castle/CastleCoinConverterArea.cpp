/*
 * Turns trigger contacts into two static events, reacting only to a collider whose own object
 * carries a CharacterController, so anything else passing through raises nothing.
 */
#include "game/results/castle/CastleCoinConverterArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace {

bool IsRunner(engine::Collider& other) { return other.gameObject()->GetComponent<engine::CharacterController>() != nullptr; }

}  // namespace

void CastleCoinConverterArea::OnTriggerEnter(engine::Collider& other) {
  if (IsRunner(other)) PlayerOnConverter();
}

void CastleCoinConverterArea::OnTriggerExit(engine::Collider& other) {
  if (IsRunner(other)) PlayerExitConverter();
}
