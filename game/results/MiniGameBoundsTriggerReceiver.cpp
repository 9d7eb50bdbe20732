/*
 * Passes on trigger contacts only for colliders that yield a MiniGameBound, handing that section
 * to the listeners; other contacts raise no event.
 */
#include "game/results/MiniGameBoundsTriggerReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/results/MiniGameBound.h"

void MiniGameBoundsTriggerReceiver::OnTriggerEnter(engine::Collider& other) {
  if (auto* bound = other.GetComponent<MiniGameBound>()) OnDetectBound(bound);
}

void MiniGameBoundsTriggerReceiver::OnTriggerExit(engine::Collider& other) {
  if (auto* bound = other.GetComponent<MiniGameBound>()) OnExitBound(bound);
}
