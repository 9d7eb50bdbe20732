#pragma once
#include "engine/core/Behaviour.h"

// A zone that pushes runners along its backward direction while they stay in it.
class CharacterVelocityChangeTrigger : public engine::Behaviour {
 public:
  // Pushes with `speed`; otherwise always with 3.
  bool isVertical = false;
  float speed = 3.f;

 protected:
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
