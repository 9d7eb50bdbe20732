/*
 * Rebuilds the target list from the object two levels up, so a repeated call replaces the list
 * instead of doubling it.
 */
#include "game/gameplay/characters/SingleGroundPassableAITargetHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Kvh::DataHolders {

void SingleGroundPassableAITargetHolder::FindPassables() {
  passables.clear();
  auto* parent = transform()->parent();
  auto* stage = parent ? parent->parent() : nullptr;
  if (!stage) {
    // The list is already cleared here, so a failed search leaves it empty.
    engine::Log::Error(gameObject()->name() + ": a passable target holder needs a parent's parent to search");
    return;
  }
  for (auto* target : stage->gameObject()->GetComponentsInChildren<IAITarget>(false))
    passables.push_back(engine::Ref<IAITarget>(target));
}

}  // namespace Kvh::DataHolders
