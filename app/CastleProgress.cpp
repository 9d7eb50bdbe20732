/*
 * Builds the castle progress text for a won level from the castles in the scene and the stored
 * state of the chosen one. A castle that received pieces this level takes precedence over the
 * current selection.
 */
#include "app/CastleProgress.h"

#include "engine/core/GameObject.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableType.h"

std::string CastleProgress::Line() {
  // The castle this level filled; the selection may have moved on since (a
  // completed castle's reward selects the next block skin).
  int index = Kvh::Unlockables::UnlockableObjectBase::GetSelectedIndex(Kvh::Unlockables::UnlockableType::Collectible);
  int total = 0;
  for (auto* castle : engine::FindObjectsOfType<EndStageCastleActivator>(true)) {
    if (castle->pathDoneCount > 0 && castle->activeCollectibleIndex == castle->GetCastleIndex()) {
      index = castle->GetCastleIndex();
      total = castle->TotalPieces();
      break;
    }
    // Supplies the total for the selected castle while the search for a filled one goes on.
    if (castle->GetCastleIndex() == index) total = castle->TotalPieces();
  }
  auto so = EndStageCastleBaseSO::Load(index);
  if (!so) return {};
  // Without a matching castle in the scene the total stays 0 and prints as a question mark, as in
  // "castle 2 17/?".
  std::string line = "castle " + std::to_string(index) + " " + std::to_string(so->Activeindex()) + "/" +
                     (total > 0 ? std::to_string(total) : std::string("?"));
  if (so->CastleCompleated()) line += " complete";
  return line;
}
