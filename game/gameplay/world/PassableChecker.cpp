/*
 * Counts arrivals against a limit chosen by the area's sibling index, which must be read in Awake
 * first.
 */
#include "game/gameplay/world/PassableChecker.h"

#include "engine/core/Transform.h"

namespace Kvh::Entity::Passables {

void PassableChecker::Awake() { siblingIndex = transform()->GetSiblingIndex(); }

void PassableChecker::CountArrival() {
  ++_passedCount;
  if (_passedCount >= GetMaxPlayerCountUpToSiblingIndex(siblingIndex)) OnStageDone(siblingIndex);
}

}  // namespace Kvh::Entity::Passables
