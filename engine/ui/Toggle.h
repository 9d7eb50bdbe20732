#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch; a click flips it.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  // The check mark; it is enabled while the toggle is on.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void Apply(bool on, bool notify);
  bool isOn_ = true;
};

}  // namespace engine
