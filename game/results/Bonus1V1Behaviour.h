#pragma once
#include "engine/core/Behaviour.h"

// What a runner does in the duel; every kind hears the duel's pass.
class Bonus1V1Behaviour : public engine::Behaviour {
 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void Bonus1V1PassableOnOnPlayerPass1V1() = 0;
};
