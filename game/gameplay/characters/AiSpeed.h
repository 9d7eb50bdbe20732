#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Kvh::Actions::Movement {

class AIMovement;

// Shows one AI runner's current speed (the first in the scene unless set).
class AiSpeed : public engine::Behaviour {
 public:
  engine::Ref<AIMovement> ai;
  engine::Ref<engine::Text> aiSpeedText;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace Kvh::Actions::Movement
