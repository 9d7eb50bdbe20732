#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Renderer;
}

// A bridge of a themed snow race takes the rolling theme's bridge texture.
class SnowThemeBridgeChanger : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> meshRenderer;
  int typeIndex = 0;

 protected:
  void Start() override;

 private:
  engine::Routine Dress();
};
