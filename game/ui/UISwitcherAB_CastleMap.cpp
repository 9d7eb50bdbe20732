/*
 * Sets both lists on every call, so objects shown for an earlier group are hidden again;
 * references that are not set are skipped.
 */
#include "game/ui/UISwitcherAB_CastleMap.h"

#include "game/core/SaveSystem.h"

void UISwitcherAB_CastleMap::UpdateVisual() {
  const int group = Kvh::Save::SaveSystem::NewUiAB();
  const bool showDefault = group == 0 || group == 5;
  const bool showAb1 = group >= 1 && group <= 4;
  for (auto& o : defaultUi)
    if (o) o->SetActive(showDefault);
  for (auto& o : ab1)
    if (o) o->SetActive(showAb1);
}
