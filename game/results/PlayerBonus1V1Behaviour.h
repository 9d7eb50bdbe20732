#pragma once
#include "engine/core/Ref.h"
#include "game/results/Bonus1V1Behaviour.h"

namespace engine {
class Transform;
}
namespace Kvh::Controllers::Playables {
class EffectController;
}

// The player's side of the duel: hidden in smoke while the duel path opens,
// shown again once it is run; in the escape level it starts at bossRef.
class PlayerBonus1V1Behaviour : public Bonus1V1Behaviour {
 public:
  static constexpr float kStartDelaySeconds = 0.5f;

  engine::Ref<Kvh::Controllers::Playables::EffectController> effectController;
  // The duel's start spot.
  engine::Ref<engine::Transform> bossRef;

  void StartOnBoss();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Bonus1V1PassableOnOnPlayerPass1V1() override;

 private:
  void OnPlayerStart1V1();
  void SetRenderers(bool on);
  void Smoke(bool on);
};
