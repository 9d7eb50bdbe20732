/*
 * Waits for the publisher, then switches panels according to a pure function of the group and the
 * saved level.
 */
#include "game/results/WheelAbActivator.h"

#include "engine/core/GameObject.h"
#include "game/core/SaveSystem.h"
#include "platform/Platform.h"

using Kvh::Save::SaveSystem;

WheelAbActivator::Choice WheelAbActivator::ChoiceFor(int snowRolling, int level) {
  Choice c;
  // In group 3, level 3 gives the doubling panel, level 5 the theme panel and level 4 neither.
  // Level 15 meets both conditions, and the theme check below wins. Other groups get doubling at
  // every level.
  if (snowRolling != 3 || level % 3 == 0) c.doublePanel = true;
  if (snowRolling == 3 && level % 5 == 0) {
    c.themePanel = true;
    c.doublePanel = false;
  }
  return c;
}

void WheelAbActivator::Start() { StartRoutine(Choose()); }

engine::Routine WheelAbActivator::Choose() {
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
  const Choice c = ChoiceFor(SaveSystem::SnowRolling(), SaveSystem::Level());
  // A panel the choice leaves out keeps whatever state it had.
  if (c.doublePanel)
    if (auto* g = doublePanel.get()) g->SetActive(true);
  if (c.themePanel) {
    if (auto* g = themePanel.get()) g->SetActive(true);
    // The doubling panel may already be active in the scene, so it is switched off explicitly.
    if (auto* g = doublePanel.get()) g->SetActive(false);
  }
  chosen = true;
}
