/*
 * Collects the parts of one AI runner that a catch-up needs, looking up the last three through its
 * movement component.
 */
#include "game/gameplay/characters/AIHackData.h"

#include "game/gameplay/characters/AIBehaviourHandler.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/IInteractable.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"

namespace Kvh::Controllers::Playables {

AIHackData::AIHackData(Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler,
                       Entity::Passables::ICharacterPassableHandler* passableHandler,
                       Actions::Movement::CharacterControllerMovementBase* movementBase)
    : HackableCollectibleHandler(collectibleHandler),
      CharacterPassableHandler(passableHandler),
      MovementBase(movementBase) {
  // Without a movement component the two handlers passed in are still kept, while Finder,
  // BehaviourHandler and Interactable stay empty. Finder or BehaviourHandler may also be empty
  // when the component is absent, so users test each one.
  if (!movementBase) return;
  Finder = movementBase->GetComponent<Utility::TargetFinder>();
  BehaviourHandler = movementBase->GetComponent<Utility::AIBehaviourHandler>();
  Interactable = movementBase->GetComponentInChildren<Interactions::IInteractable>();
}

}  // namespace Kvh::Controllers::Playables
