/*
 * Tracks pointer presses and hovering for a control and derives its visual state on demand from
 * those flags, the event system's selection and IsInteractable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::GroupAllowsInteraction(gameObject());
}

// The order of the tests is the priority: a selected control under the pointer reports Selected,
// not Highlighted.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (EventSystem::currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  pointerDown_ = true;
  EventSystem::SetSelectedGameObject(gameObject());
}

// Doesn't test IsInteractable, so a control disabled during a press still releases.
void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button == PointerButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

// Cleared here so that an old press or hover doesn't reappear on reactivation.
void Selectable::OnDeactivate() {
  pointerDown_ = false;
  pointerInside_ = false;
}

}  // namespace engine
