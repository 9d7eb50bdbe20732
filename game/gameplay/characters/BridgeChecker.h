#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IBridgeChecker.h"

namespace engine {
class Collider;
}
namespace Kvh::Entity::Passables {
class ICharacterPassableHandler;
class PassableBridge;
}  // namespace Kvh::Entity::Passables

namespace Kvh::Utility {

// On every runner's root: tracks whether the runner is on a bridge (between
// its second and last step) or on a moving bridge, from the runner's passage
// through the steps' triggers and the direction of travel relative to each
// step. Each change raises OnBridgeStatusChange once.
class BridgeChecker : public engine::Behaviour, public IBridgeChecker {
 public:
  // Same object; its stage changes take the runner off any bridge.
  engine::Ref<Entity::Passables::ICharacterPassableHandler> _passableHandler;
  // The bridge whose second step the runner last left; cleared at a last step.
  engine::Ref<Entity::Passables::PassableBridge> _bridge;

  bool InBridge() const override { return inBridge_; }
  Entity::Collectibles::Placers::CollectiblePlacer* LastPlacer() const override { return lastPlacer_.get(); }
  engine::Event<bool, engine::Component*>& OnBridgeStatusChange() override { return onBridgeStatusChange_; }

  // Sets the state and raises the event, when the value is new (revives
  // use it to take the runner off a bridge).
  void SetInBridge(bool value, engine::Component* cause);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Direction test: the unit vector from the runner to the step, dotted with
  // the step's forward (up the bridge). Also notes the step as LastPlacer.
  float StepDot(Entity::Collectibles::Placers::CollectiblePlacer& step);
  void OnStageChange();

  bool inBridge_ = false;
  engine::Ref<Entity::Collectibles::Placers::CollectiblePlacer> lastPlacer_;
  engine::Event<bool, engine::Component*> onBridgeStatusChange_;
  bool stageSubscribed_ = false;
};

}  // namespace Kvh::Utility
