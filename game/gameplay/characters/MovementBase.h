#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/TransformInterpolater.h"

namespace Kvh::Controllers::Playables {
class AnimationController;
}

namespace Kvh::Actions::Movement {

// What every runner movement shares: its speed, the multiplier that boosts,
// catch-up and stage changes pull on, and its smoothing.
class MovementBase : public engine::Behaviour {
 public:
  // Distance per frame at 60 frames per second.
  float maxSpeed = 0.f;
  float speedMultiplier = 1.f;
  DataHolders::TransformInterpolater transformInterpolater;
  engine::Ref<Controllers::Playables::AnimationController> _animationController;

  float SpeedMultiplier() const { return speedMultiplier; }
  void SetSpeedMultiplier(float v) {
    if (speedMultiplier != v) speedMultiplier = v;
  }

 protected:
  MovementBase() = default;
  void Awake() override;
};

}  // namespace Kvh::Actions::Movement
