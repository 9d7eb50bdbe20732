/*
 * Joins an engine button's click to the virtual OnClick, so an override decides when the
 * configured action runs. With no button found, nothing is bound or unbound.
 */
#include "game/monetization/framework/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "platform/Platform.h"

namespace MorvestaFramework::UI::Runtime {

void ButtonBase::Awake() {
  _button = GetComponent<engine::Button>();
  if (auto* b = _button.get()) b->onClick.Add(this, &ButtonBase::OnClick);
}

void ButtonBase::OnDestroy() {
  if (auto* b = _button.get()) b->onClick.Remove(this, &ButtonBase::OnClick);
}

void ButtonBase::OnClick() {
  _onClick();
  platform::Haptics().Haptic(platform::HapticType::LightImpact);
}

}  // namespace MorvestaFramework::UI::Runtime
