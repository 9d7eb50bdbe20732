#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

// The halo over a moving bridge: the mean colour of its steps, flashing
// white once they are all one colour.
class PassStateHalo : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> renderer;

  void SetColor(engine::Color colour);
  // To white over 0.25 s and back.
  void Flash();

 protected:
  void Awake() override;
};
