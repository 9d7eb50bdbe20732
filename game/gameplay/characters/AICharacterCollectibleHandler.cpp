/*
 * Adds the AI's own rules to the base class's stack: which collider counts for taking a block, a
 * class-wide report of the last step, and the loss of the upper blocks.
 */
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/gameplay/world/ICollectiblePlacer.h"

namespace Kvh::Entity::Collectibles::Collectors {

void AICharacterCollectibleHandler::CollectibleInteractBehaviour(ICollectible* collectible,
                                                                 engine::Collider& touched) {
  // Extra blocks handed over in code come through their _abCollider.
  if (!directTake_ && &touched != static_cast<engine::Collider*>(collectible->_mainCollider())) return;
  CharacterCollectibleHandler::CollectibleInteractBehaviour(collectible, touched);
}

// The last step is reported only after the base class has accepted the placement.
bool AICharacterCollectibleHandler::PlacerInteract(engine::Component* other) {
  if (!CharacterCollectibleHandler::PlacerInteract(other)) return false;
  auto* placer = other->gameObject()->GetComponent<Placers::ICollectiblePlacer>();
  if (placer && placer->IsLastOne()) OnLastPlaced(this);
  return true;
}

void AICharacterCollectibleHandler::RemoveHalf(float explosionForce, glm::vec3 explosionPosition,
                                               float explosionRadius) {
  const auto& stack = _characterCollectibles();
  const int n = static_cast<int>(stack.size());
  std::vector<ICollectible*> upper;
  // With 7 blocks, indices 6 to 4 go and 4 stay; with 2 blocks none go. They are gathered first so
  // that removing them cannot disturb the walk by index.
  for (int i = n - 1; i > n / 2; --i) upper.push_back(stack[static_cast<size_t>(i)].get());
  for (auto* c : upper) c->BecomeNotr(explosionForce, explosionPosition, explosionRadius);
  for (auto* c : upper) RemoveCollectible(c);
}

}  // namespace Kvh::Entity::Collectibles::Collectors
