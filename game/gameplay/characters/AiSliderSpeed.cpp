/*
 * Rewrites the label from the slider's value each frame, and does nothing if either of them is
 * missing.
 */
#include "game/gameplay/characters/AiSliderSpeed.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/characters/SpeedLabel.h"

namespace Kvh::Actions::Movement {

void AiSliderSpeed::Update() {
  auto* s = slider.get();
  auto* label = tmpSliderValue.get();
  if (s && label) label->SetText(SpeedLabel(s->value()));
}

}  // namespace Kvh::Actions::Movement
