#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a click (or Click()) raises onClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Presses the button from code, as a click would; nothing when it is not
  // active or not interactable.
  void Click();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
