/*
 * Prepares the rungs in sibling order and lets a runner on whatever its direction or stage.
 * FirstRun fills _placers and marks rungs before handing over to the path's own set-up.
 */
#include "game/gameplay/world/PassableLadder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/gameplay/world/LadderCollectiblePlacer.h"

void PassableLadder::FirstRun() {
  std::vector<LadderCollectiblePlacer*> rungs = GetComponentsInChildren<LadderCollectiblePlacer>(true);
  std::stable_sort(rungs.begin(), rungs.end(), [](const LadderCollectiblePlacer* a, const LadderCollectiblePlacer* b) {
    return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
  });
  _placers.clear();
  for (auto* r : rungs) _placers.emplace_back(r);
  // With exactly two rungs, the upper one is marked both last and second.
  if (!rungs.empty()) rungs.back()->SetIsLastOne(true);
  if (rungs.size() > 1) rungs[1]->SetIsSecondOne(true);
  PassablePath::FirstRun();
}

bool PassableLadder::CheckCanPass(glm::vec3, engine::Collider* runner, engine::Color colour, bool hasInteractedAlready,
                                  int) {
  // Colouring and opening come before the repeat test, so a returning runner gets both but raises
  // no second event.
  SetOthers(colour);
  ColliderIgnorer(runner, true);
  if (hasInteractedAlready) return false;
  InvokeOnPassEvent(colour);
  return true;
}
