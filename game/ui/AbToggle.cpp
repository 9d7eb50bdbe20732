/*
 * Reads the saved interface group at Start, shows its mark through ToggleUpdate, then draws the
 * fire mark from its own saved value.
 */
#include "game/ui/AbToggle.h"

#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/monetization/framework/ABController.h"

void AbToggle::Start() {
  activeAbIndex = Kvh::Save::SaveSystem::NewUiAB();
  ToggleUpdate(activeAbIndex);
  TogglFireeUpdate();
}

// An index outside toggleUis hides them all, yet still becomes activeAbIndex.
void AbToggle::ToggleUpdate(int index) {
  activeAbIndex = index;
  for (size_t j = 0; j < toggleUis.size(); ++j)
    if (toggleUis[j]) toggleUis[j]->SetActive(static_cast<int>(j) == index);
  ABController::UpdateProperties();
}

void AbToggle::TogglFireeUpdate() {
  if (toggleFireUis) toggleFireUis->SetActive(Kvh::Save::SavedRange::Int("FireActive", 0, Kvh::Save::SavedRange::kAny) == 1);
}
