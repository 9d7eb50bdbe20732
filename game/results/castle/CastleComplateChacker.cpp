/*
 * Does its work in a single Start, guarded by a stored flag, so later launches return at once and
 * do not raise FirtOpenTheme. It first selects at most one block skin, then saves the number of
 * completed castles, reports the finished worlds and finally raises the event, so listeners
 * already read the new total.
 */
#include "game/results/castle/CastleComplateChacker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;
}  // namespace

void CastleComplateChacker::Start() {
  if (engine::PlayerPrefs::GetInt(kFirstPlayKey, 0) != 0) return;
  Kvh::Save::SaveSystem::SetTotalCompletedCastle(0);
  const auto castles = EndStageCastleBaseSO::LoadAll();
  data = engine::Resources::Load<CastleSpawnDataSO>(CastleSpawnDataSO::kLevelPath);
  if (!data) engine::Log::Error(std::string("CastleComplateChacker: no castle list at ") + CastleSpawnDataSO::kLevelPath);

  // Looked up by the castle's own index, whatever order the folder lists them in.
  auto castleOf = [&castles](int index) -> EndStageCastleBaseSO* {
    // Castle assets are named by their plain decimal index, so entry 7 matches the asset called
    // "7".
    const std::string name = std::to_string(index);
    for (const auto& c : castles)
      if (c && c->name == name) return c.get();
    return nullptr;
  };
  if (data) {
    for (const auto& entry : data->castleSpawnData) {
      auto* castle = castleOf(entry.index);
      if (!castle || castle->CastleCompleated()) continue;
      auto item = UnlockableObjectBase::GetNextUnlockedCollectibleForCastleTheme(UnlockableType::Collectible);
      // When no skin comes back, the walk goes on to the next unfinished castle; the first one
      // found ends it.
      if (!item) continue;
      item->SetUnlockStatusData(UnlockStatus::Selected);
      UnlockableObjectBase::RaiseSelectedChangeEvent(item.get(), UnlockableType::Collectible);
      break;
    }
  }

  int completed = 0;
  // Counts over the loaded castle assets, not the spawn list, so the total is right even if that
  // list failed to load.
  for (const auto& c : castles)
    if (c && c->CastleCompleated()) ++completed;
  Kvh::Save::SaveSystem::SetTotalCompletedCastle(completed);
  engine::PlayerPrefs::SetInt(kFirstPlayKey, 1);
  // Integer division counts full worlds only: were the world size 4, 9 completed castles would
  // report World_1 and World_2.
  for (int n = 1; n <= completed / CastleSpawnDataSO::kWorldSize; ++n)
    AllDesignEvent::ShowScreenEvent("World_" + std::to_string(n) + "_Complete", 1);
  FirtOpenTheme();
}
