/*
 * On start, loads the trophy asset chosen by throphyIndex and puts its pieces under this object;
 * index 2 reads "ThrophySO/2". The asset stays in throphySO, which is null if loading failed.
 */
#include "game/results/castle/LoadThrophy.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/results/castle/EndStageThrophyBaseSO.h"

void LoadThrophy::Start() {
  const std::string path = EndStageThrophyBaseSO::kFolder + std::to_string(throphyIndex);
  throphySO = engine::Resources::Load<EndStageThrophyBaseSO>(path);
  // A missing trophy leaves the spot empty.
  if (!throphySO) {
    engine::Log::Warning("LoadThrophy: no trophy at " + path);
    return;
  }
  throphySO->InstantiateObject(transform());
}
