#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace MorvestaFramework::UI::Runtime {

// The framework's clickable button: binds the engine button on its own
// object to OnClick, which runs the configured action and a light haptic tick.
class ButtonBase : public engine::Behaviour {
 public:
  engine::Event<> _onClick;  // the configured action (wired by content)
  engine::Ref<engine::Button> _button;

  // The base runs the action, then the haptic; an override that pays on
  // success calls it itself.
  virtual void OnClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MorvestaFramework::UI::Runtime
