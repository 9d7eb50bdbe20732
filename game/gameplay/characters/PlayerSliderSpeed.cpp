/*
 * Reads the speed from the slider on demand and rewrites the label every frame; either reference
 * may be empty.
 */
#include "game/gameplay/characters/PlayerSliderSpeed.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/characters/SpeedLabel.h"

namespace Kvh::Actions::Movement {

float PlayerSliderSpeed::sliderValue() const {
  auto* s = slider.get();
  return s ? s->value() : 0.f;
}

void PlayerSliderSpeed::Update() {
  if (auto* label = tmpSliderValue.get()) label->SetText(SpeedLabel(sliderValue()));
}

}  // namespace Kvh::Actions::Movement
