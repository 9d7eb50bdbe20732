/*
 * Rebuilds the passables from the listed bridges in order, clearing first so repeated calls add no
 * duplicates.
 */
#include "game/gameplay/characters/MultipleGroundPassableAITargetHolder.h"

namespace Kvh::DataHolders {

void MultipleGroundPassableAITargetHolder::FindPassables() {
  passables.clear();
  for (const auto& bridge : passableBridges) passables.push_back(engine::Ref<IAITarget>(bridge.get()));
}

}  // namespace Kvh::DataHolders
