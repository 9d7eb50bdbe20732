/*
 * Derives one on-bridge flag from the steps and gates whose triggers the runner enters and leaves.
 * The sign of StepDot tells on which side of a step the runner stands, and the second and last
 * steps turn that into on or off. Every change, including the reset on a new stage, goes through
 * SetInBridge, so listeners hear only real changes.
 */
#include "game/gameplay/characters/BridgeChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/EscalatorCollectiblePlacer.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableMovingBridgeEnterGate.h"

namespace Kvh::Utility {

using Entity::Collectibles::Placers::CollectiblePlacer;

void BridgeChecker::Awake() {
  _passableHandler = GetComponent<Entity::Passables::ICharacterPassableHandler>();
  if (auto* handler = _passableHandler.get())
    if (auto* event = handler->OnStageChange()) {
      event->Add(this, &BridgeChecker::OnStageChange);
      stageSubscribed_ = true;
    }
}

void BridgeChecker::OnDestroy() {
  if (!stageSubscribed_) return;
  if (auto* handler = _passableHandler.get())
    if (auto* event = handler->OnStageChange()) event->Remove(this, &BridgeChecker::OnStageChange);
  stageSubscribed_ = false;
}

void BridgeChecker::SetInBridge(bool value, engine::Component* cause) {
  if (value == inBridge_) return;
  // Stored before the event is raised, so a listener that asks InBridge already gets the new
  // value.
  inBridge_ = value;
  onBridgeStatusChange_(value, cause);
}

// Positive while the step is still ahead, negative once it is passed: with forward (0,0,1) and the
// step at z=2, a runner at z=0 gets 1 and one at z=4 gets -1.
float BridgeChecker::StepDot(CollectiblePlacer& step) {
  lastPlacer_ = &step;
  const glm::vec3 toStep = engine::Normalized(step.transform()->position() - transform()->position());
  return engine::Dot(toStep, step.transform()->forward());
}

void BridgeChecker::OnTriggerEnter(engine::Collider& other) {
  auto* step = other.gameObject()->GetComponent<CollectiblePlacer>();
  if (!step) return;
  const float d = StepDot(*step);
  // Coming up from below onto the second step.
  if (step->IsSecondOne()) SetInBridge(d > 0.f, step);
}

void BridgeChecker::OnTriggerExit(engine::Collider& other) {
  if (auto* step = other.gameObject()->GetComponent<CollectiblePlacer>()) {
    const float d = StepDot(*step);
    // A step both second and last goes through both rules, in this order.
    if (step->IsSecondOne()) {
      // Set before SetInBridge, so listeners to the change can already read the bridge.
      _bridge = step->passableBridge;
      SetInBridge(d < 0.f, step);
    }
    // On a step that is both second and last, entering from below switches the state on; leaving
    // upwards keeps it on in the first rule, and this one then switches it off.
    if (step->IsLastOne()) {
      _bridge = nullptr;
      // Only going back down past the last step leaves the runner on it.
      SetInBridge(d > 0.f, step);
    }
    if (dynamic_cast<EscalatorCollectiblePlacer*>(step)) SetInBridge(false, step);
    return;
  }
  if (auto* gate = other.gameObject()->GetComponent<PassableMovingBridgeEnterGate>()) SetInBridge(false, gate);
}

// The cause is null if the runner has not touched a step yet.
void BridgeChecker::OnStageChange() { SetInBridge(false, lastPlacer_.get()); }

}  // namespace Kvh::Utility
