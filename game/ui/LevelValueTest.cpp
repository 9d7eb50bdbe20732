#include "game/ui/LevelValueTest.h"

#include "engine/core/PlayerPrefs.h"
#include "game/core/SaveSystem.h"

void LevelValueTest::UpdateEndLvlText() {
  const bool snowRace = engine::PlayerPrefs::GetInt("SnowRaceAB", 0) == 1;
  if (bonusWorked || (worked && !snowRace)) return;
  worked = true;
  if (!snowRace)
    LevelNumber = std::to_string(Kvh::Save::SaveSystem::Level() + engine::PlayerPrefs::GetInt("NextStageLVL", 0) + 1);
}
