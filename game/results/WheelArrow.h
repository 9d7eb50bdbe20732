#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class RectTrigger;
}  // namespace engine

// The wheel's pointer: ticks at every section pin that passes under it.
class WheelArrow : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> _animator;
  int ticks = 0;

  void OnTriggerEnter2D(engine::RectTrigger& other);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
