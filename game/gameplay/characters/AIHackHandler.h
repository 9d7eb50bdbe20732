#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kvh::Controllers::Playables {

// Sits on the object all runners of a race are created under. So far only
// that class-wide root, published when created; the catch-up comes with the
// AI work.
class AIHackHandler : public engine::Behaviour {
 public:
  static inline engine::Ref<engine::Transform> Transform;

 protected:
  void Awake() override { Transform = transform(); }
};

}  // namespace Kvh::Controllers::Playables
