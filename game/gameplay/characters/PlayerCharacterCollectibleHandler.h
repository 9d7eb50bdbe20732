#pragma once
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IHapticHolder.h"

namespace Kvh::Entity::Collectibles::Collectors {

// The player's stack: takes blocks through their _abCollider, and adds the
// haptics, sounds and per-stage counters.
class PlayerCharacterCollectibleHandler : public CharacterCollectibleHandler, public Utility::IHapticHolder {
 public:
  bool onlyUseMainCollider = false;
  // The active scene is "BonusScene": blocks are gold bars, and the main
  // collider takes them as well.
  bool isBonus = false;
  // The race has started.
  bool inGame = false;

  void ReleaseCollectibleToPlacer(ICollectible* collectible) override;
  void ReleaseCollectibleToPlacerWithDelay(ICollectible* collectible, engine::Transform* step) override;
  void JustExplodeCollectibles(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                               bool characterPos) override;
  void HapticOnInteraction(int strength) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectibleInteractBehaviour(ICollectible* collectible, engine::Collider& touched) override;
  void GrabCollectible(ICollectible* collectible, bool notr) override;

 private:
  void OnPlayable() { inGame = true; }
  void PlaceFeedback();
};

}  // namespace Kvh::Entity::Collectibles::Collectors
