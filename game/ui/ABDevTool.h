#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The developer screen's old/new interface switch.
class ABDevTool : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> uiABSwitchButton;

 protected:
  void Awake() override;
};
