#include "game/ui/LevelValueTest.h"

#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"

void LevelValueTest::UpdateEndLvlText() {
  const bool snowRace = Kvh::Save::SaveSystem::SnowRace() == 1;
  if (bonusWorked || (worked && !snowRace)) return;
  worked = true;
  if (!snowRace)
    LevelNumber = std::to_string(Kvh::Save::SaveSystem::Level() +
                                 Kvh::Save::SavedRange::Int("NextStageLVL", 0, Kvh::Save::SavedRange::kLevel) + 1);
}
