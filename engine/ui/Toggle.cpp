/*
 * Holds an on/off state flipped by left clicks while interactable; a real change switches the
 * graphic before listeners hear, and repeats do nothing.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Apply(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
  if (notify) onValueChanged(on);
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
