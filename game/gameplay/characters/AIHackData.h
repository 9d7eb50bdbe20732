#pragma once
#include "engine/core/Ref.h"

namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}
namespace Kvh::Entity::Passables {
class ICharacterPassableHandler;
}
namespace Kvh::Actions::Movement {
class CharacterControllerMovementBase;
}
namespace Kvh::Utility {
class TargetFinder;
class AIBehaviourHandler;
}  // namespace Kvh::Utility
namespace Kvh::Interactions {
class IInteractable;
}

namespace Kvh::Controllers::Playables {

// What the catch-up keeps of one AI runner. Every part is held weakly: an AI
// may be destroyed while a catch-up waits on it.
class AIHackData {
 public:
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> HackableCollectibleHandler;
  // Its StageIndex is the AI's stage.
  engine::Ref<Entity::Passables::ICharacterPassableHandler> CharacterPassableHandler;
  // On the AI's root object.
  engine::Ref<Actions::Movement::CharacterControllerMovementBase> MovementBase;
  // Empty when the AI runs the state-machine brain.
  engine::Ref<Utility::TargetFinder> Finder;
  engine::Ref<Utility::AIBehaviourHandler> BehaviourHandler;
  engine::Ref<Interactions::IInteractable> Interactable;

  AIHackData(Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler,
             Entity::Passables::ICharacterPassableHandler* passableHandler,
             Actions::Movement::CharacterControllerMovementBase* movementBase);
};

}  // namespace Kvh::Controllers::Playables
