/*
 * Swaps the tab's sprite between used and unused; without an image nothing happens.
 */
#include "game/ui/PanelButton.h"

#include "engine/ui/Image.h"

void PanelButton::SetUsed() {
  if (auto* i = buttonImage.get()) i->sprite = usedSprite;
}

void PanelButton::SetUnused() {
  if (auto* i = buttonImage.get()) i->sprite = unusedSprite;
}
