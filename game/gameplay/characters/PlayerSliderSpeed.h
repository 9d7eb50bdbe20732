#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Kvh::Actions::Movement {

// The scene's speed slider for the player: its value is the player's speed
// in distance per frame at 60 frames per second; the label shows it.
class PlayerSliderSpeed : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> tmpSliderValue;

  // The slider's value; 0 without a slider.
  float sliderValue() const;

 protected:
  void Update() override;
};

}  // namespace Kvh::Actions::Movement
