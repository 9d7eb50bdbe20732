/*
 * Collects the passables of its hierarchy in Start, clearing the list first so that none is listed
 * twice.
 */
#include "game/gameplay/world/PassableHolder.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/world/IPassable.h"

namespace Kvh::Entity::Passables {

void PassableHolder::Start() {
  Passables.clear();
  for (auto* p : GetComponentsInChildren<IPassable>(true)) Passables.emplace_back(p);
}

}  // namespace Kvh::Entity::Passables
