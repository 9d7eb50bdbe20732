#pragma once
#include "engine/core/Behaviour.h"

namespace Kvh::Utility {

// Destroys its own object `delay` seconds after it first runs.
class Destroyer : public engine::Behaviour {
 public:
  float delay = 0.f;

 protected:
  void Start() override;
};

}  // namespace Kvh::Utility
