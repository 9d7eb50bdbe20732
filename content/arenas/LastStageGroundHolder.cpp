/*
 * Adds to the base class's targets those of the scene's passables marked endstageBridge.
 */
#include "content/arenas/LastStageGroundHolder.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/world/PassableBase.h"

namespace content::arenas {

void LastStageGroundHolder::FindPassables() {
  SingleGroundPassableAITargetHolder::FindPassables();
  for (auto* passable : engine::FindObjectsOfType<Kvh::Entity::Passables::PassableBase>()) {
    if (!passable->endstageBridge) continue;
    // An end stage bridge without an IAITarget component adds nothing to the list.
    if (auto* target = passable->GetComponent<IAITarget>()) passables.emplace_back(target);
  }
}

}  // namespace content::arenas
