/*
 * Delays a button each time its holder is enabled and hides it again on disable, so the next
 * showing starts from a hidden button.
 */
#include "game/results/UINoThanksHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/SaveSystem.h"

void UINoThanksHolder::OnEnable() {
  auto* button = noThanksButton.get();
  // With showAutomatic off the button keeps its current state here, but ShowLate still runs and
  // activates it.
  if (button && showAutomatic) button->gameObject()->SetActive(false);
  StartRoutine(ShowLate());
}

void UINoThanksHolder::OnDisable() {
  if (auto* button = noThanksButton.get()) button->gameObject()->SetActive(false);
}

engine::Routine UINoThanksHolder::ShowLate() {
  if (Kvh::Save::SaveSystem::NewUiAB() != 5) co_await engine::Wait(kDelaySeconds);
  auto* button = noThanksButton.get();
  if (!button) co_return;
  button->gameObject()->SetActive(true);
  // The punch is 15 percent of the current scale, so it stays in proportion on a resized button.
  engine::Transform* t = button->transform();
  engine::Tween::PunchScale(t, t->localScale() * 0.15f, 0.5f, 2, 1.f);
}
