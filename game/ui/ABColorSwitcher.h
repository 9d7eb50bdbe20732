#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The colour of its object's text in the old or the new interface.
class ABColorSwitcher : public engine::Behaviour {
 public:
  engine::Color mainColor = engine::Color::white();
  engine::Color newColor = engine::Color::white();
  engine::Ref<engine::Text> textMeshProUGUI;

 protected:
  void Awake() override;
};
