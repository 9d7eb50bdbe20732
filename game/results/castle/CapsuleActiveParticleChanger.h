#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/Template.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class CapsuleParticleChangeEffect;

// In the castle map: walking into a capsule makes its particle the player's
// choice ("ActiveCastleReward"); the capsule already chosen does nothing.
class CapsuleActiveParticleChanger : public engine::Behaviour {
 public:
  static constexpr const char* kActiveKey = "ActiveCastleReward";
  static inline engine::Event<int> OnChangedActiveParticle;

  int CapsuleIndex = 0;
  engine::Template poofEffect;
  engine::Ref<engine::GameObject> particleEffect;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  static inline const engine::RunReset reset_{"game.CapsuleActiveParticleChanger", [] { OnChangedActiveParticle.Clear(); }};
};
