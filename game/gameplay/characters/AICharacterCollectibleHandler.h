#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"

namespace Kvh::Entity::Collectibles::Collectors {

// An AI runner's stack: takes blocks through their _mainCollider, drops its
// upper half on a floor button and reports the last step of a bridge.
class AICharacterCollectibleHandler : public CharacterCollectibleHandler {
 public:
  // An AI placed a block on the last step of a bridge.
  static inline engine::Event<AICharacterCollectibleHandler*> OnLastPlaced;

  bool PlacerInteract(engine::Component* other) override;
  using CharacterCollectibleHandler::PlacerInteract;
  // Throws the blocks above the middle of the stack grey.
  void RemoveHalf(float explosionForce, glm::vec3 explosionPosition, float explosionRadius);
  // 21 extra blocks.
  void V() { AddHackyCollectible(21); }

 protected:
  void CollectibleInteractBehaviour(ICollectible* collectible, engine::Collider& touched) override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.AICharacterCollectibleHandler", [] { OnLastPlaced.Clear(); }};
};

}  // namespace Kvh::Entity::Collectibles::Collectors
