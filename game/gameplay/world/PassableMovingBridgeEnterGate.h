#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
namespace Kvh::Entity::Passables {
class PassableColorChanger;
class PassableMovingBridge;
}  // namespace Kvh::Entity::Passables

// The gate in front of a moving bridge: it opens for a runner of the
// bridge's accepted colour and keeps every other runner out.
class PassableMovingBridgeEnterGate : public engine::Behaviour {
 public:
  engine::Ref<engine::Collider> stoppingCollider;
  engine::Ref<Kvh::Entity::Passables::PassableColorChanger> ropes;
  engine::Ref<Kvh::Entity::Passables::PassableColorChanger> passableGate;
  engine::Ref<Kvh::Entity::Passables::PassableMovingBridge> movingBridge;

 protected:
  void Awake() override;
  void OnTriggerStay(engine::Collider& other) override;
};
