/*
 * Sends left clicks through the same interactable check as clicks from code.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (!IsInteractable()) return;
  onClick();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Click();
}

}  // namespace engine
