/*
 * Looks up the passable that owns this trigger among its parents and tells whether a given runner
 * is already on the list of those who left.
 */
#include "game/gameplay/world/PassableTrigger.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/IPassable.h"

namespace Kvh::Entity::Passables {

void PassableTrigger::Awake() { passable_ = GetComponentInParent<IPassable>(); }

bool PassableTrigger::HasExited(const CharacterPassableHandler* handler) const {
  for (const auto& r : exitedCharacters)
    if (r.get() == handler) return true;
  return false;
}

}  // namespace Kvh::Entity::Passables
