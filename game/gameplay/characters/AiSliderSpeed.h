#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Kvh::Actions::Movement {

// The scene's speed slider for the AI runners: its value is their speed in
// distance per frame at 60 frames per second (the level writes it); the
// label shows it.
class AiSliderSpeed : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> tmpSliderValue;

 protected:
  void Update() override;
};

}  // namespace Kvh::Actions::Movement
